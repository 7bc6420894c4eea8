/*
 * Turns the values of raw controls into named actions that report when they are performed or
 * canceled. `PlayerInput` builds the actions on loading and refreshes them all whenever `Input`
 * reports a change. Switching an action on or off and suspending the player go through the same
 * `Refresh`, which compares the new reading with the last one.
 */
#include "engine/input/actions.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float PRESS_POINT = 0.5f;
/// Wider up and down, so that a thumb that runs along a little aslant does not dash into the floor.
const Vec2 DEAD_ZONE{0.2f, 0.5f};

float Strongest(const std::vector<std::string>& controls) {
    float strongest = 0;
    // The largest counts, not the sum: two keys held for one direction give 1, not 2.
    for (const std::string& control : controls) strongest = std::fmax(strongest, Input::Get().Value(control));
    return strongest;
}

}  // namespace

void InputBindings::Describe(Type<InputBindings>& type) {
    type.Field("press", &InputBindings::press, "control")
        .Field("left", &InputBindings::left, "control")
        .Field("right", &InputBindings::right, "control")
        .Field("down", &InputBindings::down, "control")
        .Field("up", &InputBindings::up, "control")
        .Field("pointerPosition", &InputBindings::pointerPosition);
}

Vec2 InputAction::Vector() const {
    // The pointer's place is read afresh and does not pass through `value`, so its movement
    // performs nothing.
    return bindings.pointerPosition ? Input::Get().PointerPosition() : value;
}

void InputAction::Enable() {
    enabled = true;
    Refresh(false);
}

void InputAction::Disable() {
    enabled = false;
    Refresh(false);
}

void InputAction::Refresh(bool byControl) {
    const Vec2 now = enabled && !suspended ? ReadControls() : Vec2{};
    if (value == now) return;
    value = now;
    if (now == Vec2{}) {
        // Switching off or suspending a held action also ends up here, so listeners hear that it
        // was let go.
        canceled.Emit();
    } else if (byControl || bindings.press.empty()) {
        // A stick counts each new direction as well, not only leaving its rest.
        ++presses;
        performed.Emit();
    }
}

Vec2 InputAction::ReadControls() const {
    if (!bindings.press.empty()) return {Strongest(bindings.press) >= PRESS_POINT ? 1 : 0, 0};
    Vec2 stick{Strongest(bindings.right) - Strongest(bindings.left),
               Strongest(bindings.up) - Strongest(bindings.down)};
    for (const int axis : {0, 1}) {
        // A stick at (0.3, 0.4) becomes (0.3, 0): each axis is judged by its own limit.
        if (std::abs(stick[axis]) < DEAD_ZONE[axis]) stick[axis] = 0;
    }
    // Two keys held give (1, 1), which is shortened to about (0.71, 0.71), so that diagonals are
    // no stronger than straight directions.
    return Length(stick) > 1 ? Normalized(stick) : stick;
}

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Field("actions", &PlayerInput::bindings);
}

void PlayerInput::OnLoaded() {
    for (const auto& [name, controls] : bindings)
        actions.push_back(std::make_unique<InputAction>(name, controls));
}

void PlayerInput::Awake() {
    Input::Get().controlsChanged.Add(this, [this] {
        for (const auto& action : actions) action->Refresh(true);
    });
}

Ref<InputAction> PlayerInput::Action(std::string_view name) const {
    for (const auto& action : actions) {
        if (action->name == name) return *action;
    }
    throw ContentError("expected an input action '" + std::string(name) + "'");
}

void PlayerInput::SetSuspended(bool suspended) {
    active = !suspended;
    for (const auto& action : actions) {
        // Kept apart from `enabled`, so that an action switched off on its own stays off when the
        // player resumes.
        action->suspended = suspended;
        action->Refresh(false);
    }
}

}  // namespace cinnabar
