/*
 * Runs one slot from equipping to casting. InitSpellUser hooks the cast to the signal of the
 * trigger type, and ResetSpellUser undoes that. Every cast first passes BeginCast, which may
 * refuse it, pays, settles the strength and starts the buffs; only then is the talisman's object
 * created. The strength belongs to the slot and not to the talisman, so it outlasts a change of
 * talisman.
 */
#include "combat/spells/spell_user.h"

#include "combat/spells/objects/spell_ctrl.h"
#include "combat/spells/spell_handler.h"
#include "core/data/rows.h"
#include "core/framework/input_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "engine/base/log.h"
#include "engine/character/character_actor.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr int HIGHEST_STRENGTH = 3;
constexpr float REPEAT_INTERVAL = 1.5f;
constexpr float FULL_MOON_REST = 2;

/// Makes `user` cast on a signal of `source`, and returns what ends that.
template <class Source, class Member>
std::function<void()> Hook(Ref<Source> source, Member signal, SpellUser* user, void (SpellUser::*cast)()) {
    (*source.*signal).Add(user, cast);
    return [source, signal, user] {
        // The source may be destroyed before the slot is emptied.
        if (source) (*source.*signal).RemoveAll(user);
    };
}

}  // namespace

void SpellUser::Describe(Type<SpellUser>& type) {
    type.Field("spellType", &SpellUser::spellType, "trigger type");
}

void SpellUser::InitSpellUser(const Spells& targetSpell) {
    // Drops the old hook first, or the slot would answer to the previous talisman's signal as
    // well. A skill gets no hook, since SpellRecognize calls UseSpell for it.
    ResetSpellUser();
    currentSpell = &targetSpell;
    const auto player = PlayerManager::Instance()->playerCtrl;
    if (targetSpell.triggerType == "Dash") {
        unhook =
            Hook(player->dashState, &PlayerDashState::OnDashStart, this, &SpellUser::InstantiatePrefabOnDash);
    } else if (targetSpell.triggerType == "Jump") {
        unhook = Hook(player->normalMovementState, &WalkingState::OnGroundedJumpPerformed, this,
                      &SpellUser::InstantiatePrefabOnNotGroundedJumpOnBottom);
    } else if (targetSpell.triggerType == "Attack") {
        unhook = Hook(InputManager::Instance()->PlayerMainSkill, &InputAction::performed, this,
                      &SpellUser::UseSpell);
    }
}

void SpellUser::ResetSpellUser() {
    if (unhook) {
        // The member is emptied before the call, so the hook cannot be undone twice.
        const std::function<void()> undo = std::move(unhook);
        unhook = nullptr;
        undo();
    }
    currentSpell = nullptr;
    // Ends a running series of copies, which would otherwise go on to read the null talisman.
    StopAllRoutines();
}

void SpellUser::UseSpell() {
    if (!currentSpell) return;
    if (!BeginCast(PlayerManager::Instance()->SpellConsumeReduction)) return;
    if (currentSpell->expireType == "Count") {
        StartRoutine(ContinusUseSpell());
    } else {
        CreateSpellObject(Position());
    }
}

void SpellUser::StrengthSpell() {
    // A level that has had its cast does not count towards the next.
    strengthTime = std::min((isStrength ? strengthTime : 1) + 1, HIGHEST_STRENGTH);
    isStrength = true;
}

void SpellUser::ResetStrength() {
    isStrength = false;
    strengthTime = 1;
}

void SpellUser::InstantiatePrefabOnDash() {
    // No null test is needed here: the hook lives only as long as the slot holds a talisman.
    if (BeginCast(0)) CreateSpellObject(PlayerManager::Instance()->PlayerPosition());
}

void SpellUser::InstantiatePrefabOnNotGroundedJumpOnBottom() {
    if (currentSpell->ID == FULL_MOON) {
        // A jump within the rest is dropped before BeginCast, so it costs no SP.
        if (!rested.Passed()) return;
        rested = Time::Deadline(FULL_MOON_REST);
    }
    if (BeginCast(0)) CreateSpellObject(PlayerManager::Instance()->playerActor->Position());
}

bool SpellUser::BeginCast(float reduction) {
    PlayerManager& player = *PlayerManager::Instance();
    // Buttons still report behind the pause menu.
    if (Time::Scale() == 0) return false;
    if (player.IsDead()) return false;
    if (player.CurrentSP() <= currentSpell->consumeSP) return false;
    // Hits read the level when they land, so it stays up until the cast after this one.
    if (!isStrength) strengthTime = 1;
    isStrength = false;
    // A reduction larger than the price makes the cast free and never gives SP back: 5 less 8
    // counts as 0.
    player.SetCurrentSP(player.CurrentSP() - std::fmax(currentSpell->consumeSP - reduction, 0));
    SpellHandler::Instance()->ProcessSpell(*currentSpell);
    return true;
}

void SpellUser::CreateSpellObject(Vec2 position) {
    InstantiateAsync(std::to_string(currentSpell->ID), {position}, *this, [this](GameObject& object) {
        const auto spell = object.Get<SpellCtrl>();
        if (spell) {
            spell->Initilization(this);
        } else {
            Log::Info("UseLess");
        }
    });
}

Routine SpellUser::ContinusUseSpell() {
    // One payment covers the series. A condition of 3 creates copies at 0, 1.5 and 3 seconds, each
    // at the slot's position at that moment.
    for (int copy = 0; copy < currentSpell->expireCondition; ++copy) {
        CreateSpellObject(Position());
        co_await Seconds(REPEAT_INTERVAL);
    }
}

}  // namespace cinnabar
