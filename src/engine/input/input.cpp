/*
 * Holds the value of each control and applies queued events to it in the order they came. `Run`
 * hands each event to its `Handle`, which updates the state and then emits the signals, so
 * listeners already find the new values. Keys take a detour while a typist is set: they are
 * reported but press no control.
 */
#include "engine/input/input.h"

#include "engine/input/actions.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

#include <SDL.h>

namespace cinnabar {
namespace {

constexpr std::string_view KEY = "Key/", PAD = "Pad/";

}  // namespace

bool Input::IsControl(std::string_view name) {
    std::string rest(name.substr(name.find('/') + 1));
    // SDL finds key names whatever their case, so the name is turned into a key and back:
    // "Key/space" is refused because SDL spells it "Space".
    if (name.starts_with(KEY))
        return rest == SDL_GetScancodeName(SDL_GetScancodeFromName(rest.c_str())) && !rest.empty();
    if (name.starts_with(PAD) && (name.ends_with('+') || name.ends_with('-'))) {
        // An axis needs its sign: "Pad/leftx+" is looked up as "leftx", while a bare "Pad/leftx"
        // is taken for a button and refused.
        rest.pop_back();
        return SDL_GameControllerGetAxisFromString(rest.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
    }
    if (name.starts_with(PAD))
        return SDL_GameControllerGetButtonFromString(rest.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
    return name == "Mouse/Right" || name == "Pointer/Press" || name.starts_with("Screen/");
}

void Input::Push(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // Taken out first, so that events pushed by a listener wait for the next run instead of
    // disturbing this loop.
    const std::vector<InputEvent> events = std::move(queue);
    queue.clear();
    for (const InputEvent& event : events) std::visit([this](const auto& e) { Handle(e); }, event);
}

void Input::Set(std::initializer_list<ControlEvent> changes) {
    bool changed = false;
    for (const auto& [control, value] : changes) {
        float& held = controls[control];
        // A control not seen before starts at 0, so setting it to 0 is no change.
        changed |= held != value;
        held = value;
    }
    if (changed) controlsChanged.Emit();
}

float Input::Value(std::string_view control) const {
    const auto found = controls.find(control);
    return found != controls.end() ? found->second : 0;
}

void Input::SetTypist(Ref<Object> newTypist) {
    typist = newTypist;
    if (typist) Release(KEY);
}

void Input::Handle(const ControlEvent& event) {
    if (event.control.starts_with(KEY) && event.value > 0) {
        // Noted before the signal, because a listener may end the typing or begin it. In both
        // cases this key must not press a control too. Releases skip this block and still reach
        // their control.
        const bool wasTyping = !!typist;
        keyPressed.Emit(event.control.substr(KEY.size()));
        if (wasTyping) return;
        if (typist) return;
    }
    Set(event.control, event.value);
}

void Input::Handle(const PointerEvent& event) {
    pointerPosition = event.position;
    if (event.kind == PointerEvent::Kind::Up) {
        // Only pointers that are down are kept, so a mouse moving without its button is not added.
        // With two fingers down, lifting one leaves "Pointer/Press" at 1.
        heldPointers.erase(event.id);
    } else if (event.kind == PointerEvent::Kind::Down || heldPointers.contains(event.id)) {
        heldPointers[event.id] = event.position;
    }
    pointer.Emit(event);
    Set("Pointer/Press", heldPointers.empty() ? 0 : 1);
}

void Input::Handle(const TextEvent& event) {
    if (typist) typed.Emit(event.text);
}

void Input::Handle(const FocusLostEvent&) {
    // `Handle` erases from `heldPointers`, so the loop goes over its own copy. Each pointer gets
    // an `Up` at its last known place, which lets listeners finish a drag.
    const std::map<int, Vec2> released = std::move(heldPointers);
    heldPointers.clear();
    for (const auto& [id, position] : released) Handle(PointerEvent{PointerEvent::Kind::Up, id, position});
    Release("");
}

void Input::Release(std::string_view prefix) {
    for (auto& [control, value] : controls) {
        if (control.starts_with(prefix)) value = 0;
    }
    controlsChanged.Emit();
}

void RegisterInput(Registry& registry) {
    registry.AddSystem<Input>()
        .Add<PlayerInput>("PlayerInput")
        .AddVocabulary("control", [](std::string_view name, auto) { return Input::IsControl(name); });
}

}  // namespace cinnabar
