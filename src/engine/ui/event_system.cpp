/*
 * Turns raw pointer events into presses, clicks, drags and mouse hovering. A press looks up its
 * two handlers once, on the way down, and keeps them under the pointer's id until it is lifted.
 * Moves then go to the drag handler alone, wherever the pointer is.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/canvas.h"

namespace cinnabar {
namespace {

template <class Handler>
Ref<Handler> HandlerAt(Vec2 position, int pointer) {
    // Only the topmost object is asked: if neither it nor its parents have such a handler, nothing
    // beneath gets a turn.
    const auto hit = Canvases::Get().At(position, pointer == PointerEvent::MOUSE);
    return hit ? hit->GetInParents<Handler>() : nullptr;
}

}  // namespace

void EventSystem::OnEnable() {
    Input::Get().pointer.Add(this, &EventSystem::Handle);
}

void EventSystem::OnDisable() {
    Input::Get().pointer.RemoveAll(this);
}

void EventSystem::Handle(const PointerEvent& event) {
    if (event.id == PointerEvent::MOUSE) Hover(event.position);
    if (const auto held = presses.find(event.id); held != presses.end()) {
        if (event.kind == PointerEvent::Kind::Move) return Move(held->second, event.position);
        // Whatever is not a move ends the held press, even a second Down with the same id, which
        // then begins a new one below. The press leaves the map before its handlers run.
        Lift(presses.extract(held).mapped(), event.position);
    }
    if (event.kind != PointerEvent::Kind::Down) return;
    const Press press{{event.id, event.position, event.position, {}},
                      HandlerAt<PointerHandler>(event.position, event.id),
                      HandlerAt<DragHandler>(event.position, event.id)};
    presses.emplace(event.id, press);
    if (press.pressed) press.pressed->OnPointerDown(press.pointer);
}

void EventSystem::Move(Press& press, Vec2 position) {
    if (!press.draggable) return;
    Pointer& pointer = press.pointer;
    // Until the threshold is passed the stored position stays at the press, so nothing is lost:
    // with a threshold of 10, moves to 6 and then 12 pixels give a first delta of 12.
    if (!press.isDragging &&
        Distance(position, pointer.pressPosition) < press.draggable->DragThreshold(dragThreshold))
        return;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (!press.isDragging) {
        press.isDragging = true;
        press.draggable->OnBeginDrag(pointer);
    }
    press.draggable->OnDrag(pointer);
}

void EventSystem::Lift(Press press, Vec2 position) {
    press.pointer.position = position;
    if (press.pressed) press.pressed->OnPointerUp(press.pointer);
    // A drag never ends in a click, even if its handler has gone meanwhile.
    if (press.isDragging) {
        if (press.draggable) press.draggable->OnEndDrag(press.pointer);
    } else if (press.pressed && press.pressed == HandlerAt<PointerHandler>(position, press.pointer.id)) {
        press.pressed->OnPointerClick(press.pointer);
    }
}

void EventSystem::Hover(Vec2 position) {
    const auto under = HandlerAt<PointerHandler>(position, PointerEvent::MOUSE);
    if (under == hovered) return;
    if (hovered) hovered->OnPointerExit();
    if ((hovered = under)) hovered->OnPointerEnter();
}

}  // namespace cinnabar
