#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace cinnabar {

/// A pointer as a handler sees it, in screen pixels.
struct Pointer {
    int id;
    Vec2 position;
    Vec2 pressPosition;
    /// The way since the last drag event, or since the press.
    Vec2 delta;
};

/// For a component that takes presses on its object or below it. The nearest one upwards gets them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// Let go over the same handler, and no other has dragged meanwhile.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

/// The same for drags, which stay with the handler they began on wherever they go.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) = 0;
    virtual void OnEndDrag(const Pointer&) {}
    /// How many pixels a pointer moves before it drags this. Sticks and handles follow from the first.
    virtual float DragThreshold(float usual) const { return usual; }
};

/// Hands every finger, each on its own, to the handlers under it.
class EventSystem : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// How many pixels a pointer moves before it drags.
    float dragThreshold = 10;

private:
    struct Press {
        Pointer pointer;
        Ref<PointerHandler> pressed;
        Ref<DragHandler> draggable;
        bool isDragging = false;
    };

    void Handle(const PointerEvent& event);
    void Move(Press& press, Vec2 position);
    void Lift(Press press, Vec2 position);
    void Hover(Vec2 position);

    std::map<int, Press> presses;
    Ref<PointerHandler> hovered;
};

}  // namespace cinnabar
