/*
 * Makes the weapon code known to the registry: components, tree tasks and scripts, together with
 * the checks that the content tables must meet.
 */
#include "app/modules.h"
#include "combat/weapons/projectile_moving_back.h"
#include "combat/weapons/weapon_ctrl.h"
#include "combat/weapons/weapon_holding_hint.h"
#include "combat/weapons/weapon_manager.h"
#include "combat/weapons/weapon_parts.h"
#include "core/data/needed_rows.h"
#include "core/ui/ui_library_panel.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

/// The library finds a weapon that can be had by a sprite of its own.
void CheckWeapons() {
    for (const Weapons* row :
         DungeonManager::Instance()->database.Where<Weapons>(std::mem_fn(&Weapons::canGet))) {
        // A missing sprite is logged and the loop goes on, so one run lists all the rows that lack
        // one.
        const std::string icon = UILibraryPanel::WeaponIcon(row->ID);
        if (!Assets::Exists<Sprite>(icon))
            Log::Error("tables/Weapons.csv: {}: the library needs the sprite '{}'", row->ID, icon);
    }
}

}  // namespace

void RegisterWeapons(Registry& registry) {
    registry.Add<WeaponManager>("WeaponManager")
        .Add<WeaponCtrl>("WeaponCtrl")
        .AddAsset<WeaponHoldingHint>("WeaponHoldingHint")
        .Add<WeaponHoldingHintOnPlayer>("WeaponHoldingHintOnPlayer")
        .Add<ProjectileMovingBack>("ProjectileMovingBack");
    RegisterWeaponTasks(registry);
    RegisterWeaponScripts(registry);
    // Handed over as a function, because it reads the database through `DungeonManager`, which
    // registration itself does not touch.
    registry.AddCheck(CheckWeapons);
    // "BackToPlayer" is the one word accepted here, and it is the same constant that
    // `WeaponCtrl::Awake` compares with.
    registry.AddVocabulary("weapon hit",
                           [](std::string_view word, auto) { return word == WeaponCtrl::BACK_TO_PLAYER; });
    // `WeaponManager::EnlargeWeapon` looks for these two items by their fixed ids.
    NeedRows<Items>(registry, "the weapon's scale",
                    std::array{WeaponManager::GIANT_BRACER, WeaponManager::GOLDEN_CIRCLET});
}

}  // namespace cinnabar
