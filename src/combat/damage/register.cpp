/*
 * Adds the attack, detection and projectile components to the registry, each under its class name.
 */
#include "app/modules.h"
#include "combat/damage/continuous_detection.h"
#include "combat/damage/projectile_ctrl.h"
#include "engine/scene/registry.h"

namespace cinnabar {

// The string is separate from the type, so renaming a class leaves its registered name as it was
// until the string is changed too.
void RegisterDamage(Registry& registry) {
    registry.Add<PlayerAttackEffectCtrlBase>("PlayerAttackEffectCtrlBase")
        .Add<MonsterAttackEffectCtrlBase>("MonsterAttackEffectCtrlBase")
        .Add<ContinuousPlayerAttackDetection>("ContinuousPlayerAttackDetection")
        .Add<ContinuousMonsterAttackDetection>("ContinuousMonsterAttackDetection")
        .Add<ContinuousDetectingOnly>("ContinuousDetectingOnly")
        .Add<ProjectileCtrl>("ProjectileCtrl")
        .Add<ProjectileCtrl1>("ProjectileCtrl1");
}

}  // namespace cinnabar
