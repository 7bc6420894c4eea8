/*
 * Notes the player's weapon and talismans on entry, lends SP and shows the collected talismans,
 * then puts the old state back on exit. `isPlayerIn` pairs each exit with one entry, so the loan
 * is added and taken back once per visit.
 */
#include "dungeon/home/practice_room.h"

#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/data/rows.h"
#include "core/framework/commands.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "dungeon/objects/map_object_spawner.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float LENT_SP = 9999;

}  // namespace

void PracticeRoom::Describe(Type<PracticeRoom>& type) {
    type.Field("spells", &PracticeRoom::spells);
}

void PracticeRoom::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    // A second entry would lend the SP twice and overwrite the noted equipment with what was
    // picked up inside.
    if (isPlayerIn) return;
    isPlayerIn = true;
    PlayerManager& player = *PlayerManager::Instance();
    player.SetMaxSP(player.MaxSP() + LENT_SP);
    const auto& held = WeaponManager::Instance()->currentWeapon;
    weapon = held ? held->ID : 0;
    currentList = SpellHandler::Instance()->currentSpell;
    ShowCollectedSpells();
}

void PracticeRoom::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player")) return;
    if (!isPlayerIn) return;
    isPlayerIn = false;
    PlayerManager& player = *PlayerManager::Instance();
    // Subtracts the loan instead of restoring a noted value, so other changes to the maximum
    // survive: 100 becomes 10099, and 10119 after a gain of 20 goes back to 120.
    player.SetMaxSP(player.MaxSP() - LENT_SP);
    // Follows the lowering of the maximum, so the player leaves with a full but ordinary amount.
    player.SetCurrentSP(player.MaxSP());
    RestoreWeapon();
    RestoreSpells();
}

void PracticeRoom::ShowCollectedSpells() const {
    const std::vector<int>& collected = GameHandler::Instance()->saveData.collections;
    for (const auto& display : spells->Children()) {
        // Displays are only switched on here; one that is not collected keeps its state.
        if (std::ranges::count(collected, display->Require<MapObjectSpawner>()->ID()) > 0)
            display->SetActive(true);
    }
}

void PracticeRoom::RestoreWeapon() const {
    if (weapon != 0) return Commands::ChangeWeaponTo(weapon, false);
    events::ResetWeapon.Emit();
    events::PlayerShowHands.Emit();
}

void PracticeRoom::RestoreSpells() const {
    // Both resets come before the loop, which then adds the noted talismans one by one in their
    // old order.
    events::InitializePlayerOwnedSpells.Emit();
    SpellHandler::Instance()->Initialization();
    for (const int id : currentList) {
        Log::Info("add{}", id);
        Commands::AddSpell(id);
    }
}

}  // namespace cinnabar
