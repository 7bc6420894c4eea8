/*
 * Turns the effect names in an item's row into behaviour. A constant table pairs each name with a
 * trigger and a plain function; Start looks the name up and either calls the function at once or
 * subscribes it to the signal that the trigger stands for. The functions work mostly through the
 * player manager and keep no state here, so undoing a subscription is a matter of removing the
 * owner's listeners. Check walks the same table to compare it with the item rows.
 */
#include "dungeon/items/special_effects.h"

#include "combat/spells/spell_recognize.h"
#include "core/framework/events.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/content_check.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float HIT_RECOVER_CHANCE = 0.2f, HIT_RECOVER_HP = 2;
/// For each of the two kinds of attack power.
constexpr float KILL_BONUS_CHANCE = 0.1f;

// AtOnce acts inside Start and leaves no listener; the others act again each time their signal
// fires. GroundedJump and Jump are separate signals, so choosing one does not imply the other.
enum class Trigger { AtOnce, NewRoom, Chest, Kill, Drawing, DashStart, DashEnd, GroundedJump, Jump, Hit };

using Action = void (*)(float amount, const Items& item);

// The action is a bare function pointer, which keeps the table constexpr and lets Check recognise
// spawning effects by comparing with Spawn.
struct SpecialEffect {
    std::string_view name;
    Trigger trigger;
    Action action;
};

PlayerManager& Hero() {
    return *PlayerManager::Instance();
}

// The template is named after the item's ID, so item 12 spawns "12". The loop compares an int with
// a float, so 2 gives two copies, 2.5 gives three, and zero or less gives none.
void Spawn(float copies, const Items& item) {
    Placement placement{Hero().PlayerPosition(), 0.f};
    // With a parent the copies are attached to the player's object; otherwise they are only placed
    // at the player's position.
    if (item.parent == "Player") placement.parent = Hero().playerCtrl->Owner();
    for (int count = 0; count < copies; ++count) Instantiate(std::to_string(item.ID), placement);
}

void AddHP(float amount, const Items&) {
    Hero().SetCurrentHP(Hero().CurrentHP() + amount);
}

void AddMaxSP(float amount, const Items&) {
    Hero().SetMaxSP(Hero().MaxSP() + amount);
}

void AddCritDamage(float amount, const Items&) {
    Hero().CritDamage += amount;
}

void AddMoney(float amount, const Items&) {
    Hero().SetMoney(Hero().Money() + amount);
}

void RefillDashes(float, const Items&) {
    Hero().playerCtrl->ResetDushCount();
}

void MaybeRecoverHP(float, const Items& item) {
    // The amount in the item's row plays no part here; the chance and the healing come from the
    // constants above.
    if (Random().Chance(HIT_RECOVER_CHANCE)) AddHP(HIT_RECOVER_HP, item);
    Log::Info("TriggerRecoverHP");
}

void RecoverSP(float, const Items&) {
    Hero().SetCurrentSP(Hero().MaxSP());
    Log::Info("TriggerRecoverSP");
}

void MaybeGrowStronger(float, const Items&) {
    const float roll = Random().Range(0, 1);
    // One roll decides both bonuses, so a single kill never grants two: below 0.1 raises weapon
    // power, from 0.1 up to 0.2 raises spell power, and the rest, such as 0.35, changes nothing.
    if (roll < 2 * KILL_BONUS_CHANCE)
        Hero().ChangeOnProperties(
            roll < KILL_BONUS_CHANCE ? "AdditionalWeaponAttackPower" : "AdditionalSpellAttackPower", 1);
    events::UpdateUIPlayerInfo.Emit();
}

/// Through the stat, so that the pips show the new charges and a later bonus does not take them back.
void SetDashes(float charges, const Items&) {
    Hero().SetAvailableDashes(charges);
}

void AddAirJump(float, const Items&) {
    ++Hero().playerCtrl->normalMovementState->verticalMovementParameters.availableNotGroundedJumps;
}

void EnlargeWeapon(float step, const Items&) {
    events::EnlargeWeapon.Emit(step);
}

// Content refers to these names letter for letter, so a changed spelling here cuts off the rows
// that use it. Names must be unique, as Find stops at the first match.
constexpr SpecialEffect EFFECTS[]{
    {"InstantiatePrefabsOnPlayerWhenEnterRoom", Trigger::NewRoom, Spawn},
    {"AddHPWhenEnterRoom", Trigger::NewRoom, AddHP},
    {"AddMaxSPWhenEnterRoom", Trigger::NewRoom, AddMaxSP},
    {"AddCriteDamageWhenEnterRoom", Trigger::NewRoom, AddCritDamage},
    {"AddMonenyWhenEnterRoom", Trigger::NewRoom, AddMoney},
    {"AddMoneyWhenOpenChest", Trigger::Chest, AddMoney},
    {"InstantiatePrefabsOnPlayerWhenTriggerSpell", Trigger::Drawing, Spawn},
    {"InstantiatePrefabsOnPlayerWhenDashStart", Trigger::DashStart, Spawn},
    {"InstantiatePrefabsOnPlayerWhenDashEnd", Trigger::DashEnd, Spawn},
    {"InstantiatePrefabsOnPlayerWhenJump", Trigger::GroundedJump, Spawn},
    {"AddDashWhenJump", Trigger::Jump, RefillDashes},
    {"HitRecover", Trigger::Hit, MaybeRecoverHP},
    {"HitRecoverMana", Trigger::Hit, RecoverSP},
    {"KillMonster", Trigger::Kill, MaybeGrowStronger},
    {"AddDash", Trigger::AtOnce, SetDashes},
    {"AddJumps", Trigger::AtOnce, AddAirJump},
    {"AddMoney", Trigger::AtOnce, AddMoney},
    {"EnlargeWeapon", Trigger::AtOnce, EnlargeWeapon},
};

// The pointer leads into the constant table, so it stays valid for listeners that keep it.
const SpecialEffect* Find(std::string_view name) {
    const auto found = std::ranges::find(EFFECTS, name, &SpecialEffect::name);
    return found != std::end(EFFECTS) ? found : nullptr;
}

}  // namespace

void SpecialEffects::Start(std::string_view name, float amount, const Items& item, Object& owner) {
    const SpecialEffect* effect = Find(name);
    if (!effect) return;
    // The item is captured by reference and may be read long after Start returns, so callers must
    // pass a row that outlives the subscription, not a temporary. The amount is copied.
    const auto act = [effect, amount, &item] { effect->action(amount, item); };
    DungeonManager& dungeon = *DungeonManager::Instance();
    const PlayerCtrl& player = *Hero().playerCtrl;
    // A new trigger needs its own case here: there is no default, and an unhandled value would
    // silently subscribe nothing.
    switch (effect->trigger) {
        case Trigger::AtOnce: return act();
        case Trigger::NewRoom: return dungeon.EnterANewRoom.Add(&owner, act);
        case Trigger::Chest: return dungeon.openChestEvent.Add(&owner, act);
        case Trigger::Kill: return dungeon.KillMonster.Add(&owner, act);
        case Trigger::Drawing: return SpellRecognize::Instance()->OnTriggerSpell.Add(&owner, act);
        case Trigger::DashStart: return player.dashState->OnDashStart.Add(&owner, act);
        case Trigger::DashEnd: return player.dashState->OnDashEnd.Add(&owner, act);
        case Trigger::GroundedJump:
            return player.normalMovementState->OnGroundedJumpPerformed.Add(&owner, act);
        case Trigger::Jump: return player.normalMovementState->OnJumpPerformed.Add(&owner, act);
        case Trigger::Hit: return Hero().hitEvent.Add(&owner, act);
    }
}

bool SpecialEffects::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

void SpecialEffects::Check(std::span<const Items> items) {
    // The whole table is announced before the items are walked, so effects that no item uses are
    // reported to the check as well.
    for (const SpecialEffect& effect : EFFECTS) ContentCheck::Offered(effect.name);
    for (const Items& item : items) {
        for (const auto& [name, amount] : item.specialEffects) {
            ContentCheck::Used(name);
            // Exists comes first because Find returns null for an unknown name. The missing
            // template would otherwise show up only when the effect fires.
            if (Exists(name) && Find(name)->action == Spawn &&
                !Assets::Exists<Template>(std::to_string(item.ID)))
                Log::Error("tables/Items.csv: {}: there is no template for {} to spawn", item.ID, name);
        }
        // These are the two cases in which UIItemCtrl fetches a controller: an animated follower,
        // and a part worn on the player.
        if ((item.hasAnimator || item.afterPick == "OnPlayer") &&
            !Assets::Exists<AnimatorController>(item.animatorController))
            Log::Error("tables/Items.csv: {}: there is no controller '{}'", item.ID, item.animatorController);
    }
}

}  // namespace cinnabar
