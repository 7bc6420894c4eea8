/*
 * Registers the six trap components under names equal to their class names. The names are plain
 * strings, so renaming a class does not change what it is registered as.
 */
#include "app/modules.h"
#include "combat/traps/detect_and_damage.h"
#include "combat/traps/effect_chain.h"
#include "combat/traps/hazards.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterTraps(Registry& registry) {
    registry.Add<SpikeAreaCtrl>("SpikeAreaCtrl")
        .Add<OnCollisionDamageOn>("OnCollisionDamageOn")
        .Add<DetectAndDamage>("DetectAndDamage")
        .Add<FallingRock>("FallingRock")
        .Add<DetectAndShoot>("DetectAndShoot")
        .Add<EffectChain>("EffectChain");
}

}  // namespace cinnabar
