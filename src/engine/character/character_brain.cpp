/*
 * Fills in the actions that movement states read, either from a player's input or by ageing what
 * others have written. The input action counts its presses and each source remembers the count it
 * last saw, so a press that begins and ends between two steps still starts its button.
 */
#include "engine/character/character_brain.h"

#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// A stick held diagonally still runs at full speed.
constexpr float SIDEWAYS_GAIN = 1.42f;
constexpr float CROUCH_TILT = -0.65f;

}  // namespace

void ButtonAction::Advance(float dt, bool pressedMeanwhile) {
    // A press in between restarts the time even if the button is up again by now. Time starts at
    // infinity, and adding to that changes nothing, so a button never pressed does not count as
    // started.
    sinceStart = pressedMeanwhile || (value && !wasHeld) ? 0 : sinceStart + dt;
    wasHeld = value;
}

void CharacterBrain::UpdateActions(float dt) {
    CharacterActions& actions = characterActions;
    for (ButtonAction* button : {&actions.jump, &actions.run, &actions.dash, &actions.crouch})
        button->Advance(dt);
}

void HumanBrain::Describe(Type<HumanBrain>& type) {
    type.Field("input", &HumanBrain::input);
}

void HumanBrain::Awake() {
    movement = input->Action("Movement");
    jump.action = input->Action("Jump");
    dash.action = input->Action("Dash");
    // Drops the presses made before this brain awoke.
    for (Source* source : {&jump, &dash}) source->TakePress();
}

void HumanBrain::Update() {
    // What is pressed while the game stands still must not go off when it runs again.
    if (Time::Delta() > 0) return;
    for (Source* source : {&jump, &dash}) source->TakePress();
}

void HumanBrain::UpdateActions(float dt) {
    CharacterActions& actions = characterActions;
    const Vec2 stick = movement->Vector();
    // A stick at 0.71 sideways gives 1.008, clamped to 1.
    actions.movement = {Clamp(stick.x * SIDEWAYS_GAIN, -1, 1), stick.y};
    actions.crouch.value = stick.y < CROUCH_TILT;
    actions.crouch.Advance(dt);
    for (const auto& [button, source] : {std::pair{&actions.jump, &jump}, {&actions.dash, &dash}}) {
        button->value = source->action->IsPressed();
        button->Advance(dt, source->TakePress());
    }
}

}  // namespace cinnabar
