/*
 * Registers three effect components under the names that they are looked up by, then passes the
 * same registry on to three further registration functions.
 */
#include "app/modules.h"
#include "combat/effects/damage_num_pop_up.h"
#include "combat/effects/helpers.h"
#include "combat/effects/ripple_effect.h"
#include "combat/effects/simple_flash.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterEffects(Registry& registry) {
    registry.Add<DamageNumPopUp>("DamageNumPopUp")
        .Add<SimpleFlash>("SimpleFlash")
        .Add<RippleEffect>("RippleEffect");
    RegisterLifetimes(registry);
    RegisterFacing(registry);
    RegisterAnimationEvents(registry);
}

}  // namespace cinnabar
