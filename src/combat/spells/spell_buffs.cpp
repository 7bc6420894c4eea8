/*
 * Applies a talisman's named buffs to the player and takes them back when they expire.
 * ReleaseBuffs finds each name in BUFFS and calls its function, which changes the player at once
 * and returns an Undo, empty if the change is to stay. HoldBuff stores the Undo in `runningBuffs`
 * while IsTheSpellExpired waits, then runs it. EndBuffs cuts the waiting short and runs whatever
 * is still stored.
 */
#include "combat/spells/spell_handler.h"
#include "core/data/rows.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"

#include <map>

namespace cinnabar {
namespace {

/// Each buff below changes the player, and returns what takes that very change back.
using Undo = std::function<void()>;

PlayerManager& ThePlayer() {
    return *PlayerManager::Instance();
}

/// A clamp may cut the raise short; only what was really given is taken back.
Undo Raise(std::string_view stat, float value) {
    const float before = ThePlayer().Stat(stat);
    ThePlayer().ChangeOnProperties(stat, value);
    // The undo keeps `stat` as a view, so the text must outlive the buff; the callers here pass
    // literals. With a stat of 90 capped at 100, a raise of 20 gives 10, and 10 is taken back.
    return [stat, given = ThePlayer().Stat(stat) - before] { ThePlayer().ChangeOnProperties(stat, -given); };
}

/// Keeps the difference, so that overlapping buffs unwind to the first value.
Undo SetOnDash(float PlayerDashState::*setting, void (PlayerCtrl::*change)(float), float value) {
    const auto player = ThePlayer().playerCtrl;
    // With the setting at 10, a buff to 15 adds 5 and a second one to 20 adds 5 more. Whichever
    // ends first, 10 is left after both.
    const float increase = value - *player->dashState.*setting;
    (*player.*change)(increase);
    return [player, change, increase] {
        if (player) (*player.*change)(-increase);
    };
}

Undo ChangeAttackPower(float value) {
    const Undo undo = Raise("AttackPower", value);
    // Emitted after the change, here and in the undo, so that listeners read the new value.
    events::UpdateUIPlayerInfo.Emit();
    return [undo] {
        undo();
        events::UpdateUIPlayerInfo.Emit();
    };
}

Undo ChangeCrit(float value) {
    return Raise("CritRate", value);
}

Undo ChangeMoveSpeed(float value) {
    return Raise("MoveSpeed", value);
}

Undo IncreaseDodgeRate(float value) {
    return Raise("DodgeRate", value);
}

Undo ChangeMaxHP(float value) {
    const Undo undo = Raise("maxHP", value);
    // Current hit points rise with the maximum: 80 of 100 with a value of 20 become 100 of 120.
    // The undo lowers the maximum and trims only what lies above it.
    ThePlayer().SetCurrentHP(ThePlayer().CurrentHP() + value);
    return [undo] {
        undo();
        if (ThePlayer().CurrentHP() >= ThePlayer().MaxHP()) ThePlayer().SetCurrentHP(ThePlayer().MaxHP());
    };
}

Undo ChangeSPMax(float value) {
    ThePlayer().SetMaxSP(ThePlayer().MaxSP() + value);
    // An empty undo tells ReleaseBuffs that there is nothing to hold, so the higher maximum
    // outlasts the talisman.
    return {};
}

Undo ChangePlayerHP(float value) {
    // The cast drops the fraction, so 2.9 counts as 2.
    ThePlayer().IgnoreAllDeductHPNotToDead(static_cast<int>(value));
    return {};
}

Undo ImmuneAttack(float) {
    ThePlayer().invincible = true;
    return [] { ThePlayer().invincible = false; };
}

Undo IncreaseNotGroundedJump(float value) {
    // Jumps are whole, so the value is rounded up: 1.2 grants 2, and the undo takes back the same
    // 2.
    const int jumps = static_cast<int>(std::ceil(value));
    const auto walking = ThePlayer().playerCtrl->normalMovementState;
    walking->GrantNotGroundedJumps(jumps);
    return [walking, jumps] {
        if (!walking) return;
        walking->EliminateNotGroundedJumps();
        walking->verticalMovementParameters.availableNotGroundedJumps -= jumps;
    };
}

Undo SetDashInitialVelocity(float value) {
    return SetOnDash(&PlayerDashState::initialVelocity, &PlayerCtrl::ChangeDashInitialVelocity, value);
}

Undo SetDashDuration(float value) {
    return SetOnDash(&PlayerDashState::duration, &PlayerCtrl::ChangeDashDuration, value);
}

Undo StopMovement(float) {
    InputManager::Instance()->SuspendMovementInput();
    return [] { InputManager::Instance()->RecoverMovementInput(); };
}

Undo StopDash(float) {
    InputManager::Instance()->SuspendDashInput();
    return [] { InputManager::Instance()->RecoverDashInput(); };
}

// The names that a talisman's `Buffs` may use. BuffNames hands them to the content check, so a
// buff added here is known there too.
const std::map<std::string_view, Undo (*)(float)> BUFFS{
    {"ChangeAttackPower", ChangeAttackPower},
    {"ChangeCrit", ChangeCrit},
    {"ChangeMoveSpeed", ChangeMoveSpeed},
    {"IncreaseDodgeRate", IncreaseDodgeRate},
    {"ChangeMaxHP", ChangeMaxHP},
    {"ChangeSPMax", ChangeSPMax},
    {"ChangePlayerHP", ChangePlayerHP},
    {"ImmuneAttack", ImmuneAttack},
    {"IncreaseNotGroundedJump", IncreaseNotGroundedJump},
    {"SetDashInitialVelocity", SetDashInitialVelocity},
    {"SetDashDuration", SetDashDuration},
    {"StopMovement", StopMovement},
    {"StopDash", StopDash},
};

/// How often the player has done that; nothing for a word that is not counted.
std::optional<int> CountOf(std::string_view deed) {
    if (deed == "Dash") return ThePlayer().playerCtrl->dashState->DashCount();
    if (deed == "Jump") return ThePlayer().playerCtrl->normalMovementState->JumpCount();
    if (deed == "Click") return InputManager::Instance()->playerClickTimes;
    return {};
}

// "Count" is looked for first and wins if the type contains both words. A type with neither ends
// without waiting.
Routine IsTheSpellExpired(const Spells* spell) {
    if (spell->expireType.find("Count") != std::string::npos) {
        const std::optional<int> noted = CountOf(spell->expireCountDownOn);
        // Counts from the moment the buff began: with 5 dashes noted and a condition of 3, it ends
        // at the eighth. A word that is not counted leaves `noted` empty, which skips the loop.
        while (noted && *CountOf(spell->expireCountDownOn) - *noted < spell->expireCondition)
            co_await NextFrame();
    } else if (spell->expireType.find("Duration") != std::string::npos) {
        co_await Seconds(spell->expireCondition);
    }
}

}  // namespace

std::vector<std::string_view> SpellHandler::BuffNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, buff] : BUFFS) names.push_back(name);
    return names;
}

Routine SpellHandler::ReleaseBuffs(const Spells* spell) {
    co_await Seconds(spell->releaseAfter);
    // The type is tested only after the delay; talismans of another release type get no buffs from
    // here.
    if (spell->releaseType != "Instant") co_return;
    for (const auto& [name, value] : spell->Buffs) {
        const auto buff = BUFFS.find(name);
        if (buff == BUFFS.end()) continue;
        // Each buff is held by a routine of its own, so the loop goes on to the next without
        // waiting.
        if (Undo undo = buff->second(value)) StartRoutine(HoldBuff(std::move(undo), spell));
    }
}

Routine SpellHandler::HoldBuff(Undo undo, const Spells* spell) {
    // A list keeps this iterator valid while other buffs come and go. The entry is erased before
    // the undo runs, so EndBuffs cannot run it again.
    const auto entry = runningBuffs.insert(runningBuffs.end(), undo);
    co_await IsTheSpellExpired(spell);
    runningBuffs.erase(entry);
    undo();
}

void SpellHandler::EndBuffs() {
    // The routines go first, or a HoldBuff still waiting would later undo its buff a second time.
    StopAllRoutines();
    const std::list<Undo> undos = std::move(runningBuffs);
    runningBuffs.clear();
    for (const Undo& undo : undos) undo();
}

}  // namespace cinnabar
