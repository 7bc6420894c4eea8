#include "app/modules.h"
#include "combat/weapons/projectile_moving_back.h"
#include "combat/weapons/weapon_ctrl.h"
#include "combat/weapons/weapon_holding_hint.h"
#include "combat/weapons/weapon_manager.h"
#include "combat/weapons/weapon_parts.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterWeapons(Registry& registry) {
    registry.Add<WeaponManager>("WeaponManager")
        .Add<WeaponCtrl>("WeaponCtrl")
        .AddAsset<WeaponHoldingHint>("WeaponHoldingHint")
        .Add<WeaponHoldingHintOnPlayer>("WeaponHoldingHintOnPlayer")
        .Add<ProjectileMovingBack>("ProjectileMovingBack");
    RegisterWeaponTasks(registry);
    RegisterWeaponScripts(registry);
}

}  // namespace cinnabar
