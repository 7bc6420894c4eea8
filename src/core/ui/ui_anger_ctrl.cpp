/*
 * Drives the rage gauge as a small state machine. Each UpdateAngerStates event raises the gauge by
 * one step, the sixth starts the Rage routine, and that counts the gauge back down and resets it.
 * Steps that arrive during a rage are dropped, not saved up.
 */
#include "core/ui/ui_anger_ctrl.h"

#include "combat/spells/spell_handler.h"
#include "core/framework/events.h"
#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr int STEPS = 6;

}  // namespace

void UIAngerCtrl::Describe(Type<UIAngerCtrl>& type) {
    type.Field("avatarBg", &UIAngerCtrl::avatarBg)
        .Field("states", &UIAngerCtrl::states)
        .Field("angerDuration", &UIAngerCtrl::angerDuration);
}

void UIAngerCtrl::Awake() {
    events::UpdateAngerStates.Listen(this, &UIAngerCtrl::UpdateAngerStates);
    events::PlayerRemoved.Listen(this, &UIAngerCtrl::InitializeAnger);
}

void UIAngerCtrl::InitializeAnger() {
    avatarBg->Play("Normal");
    states->Play("0");
    currentState = 0;
    isDuringAnger = false;
}

void UIAngerCtrl::UpdateAngerStates() {
    if (isDuringAnger) return;
    states->Play(std::to_string(++currentState));
    if (currentState == STEPS) StartRoutine(Rage());
}

Routine UIAngerCtrl::Rage() {
    isDuringAnger = SpellHandler::Instance()->isDuringAnger = true;
    avatarBg->Play("On");
    for (int step = STEPS - 1; step >= 0; --step) {
        // With the default duration of 10, each of the six steps lasts about 1.67 seconds; the
        // loop plays "5" down to "0".
        co_await Seconds(angerDuration / STEPS);
        states->Play(std::to_string(step));
    }
    SpellHandler::Instance()->isDuringAnger = false;
    InitializeAnger();
}

}  // namespace cinnabar
