/*
 * Gives both sides' attacks a shared way to find colliders in an area and announce a find;
 * subclasses decide in DamageOn what happens to them.
 */
#include "combat/damage/attack_effect_ctrl.h"

#include "core/framework/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace cinnabar {

void AttackEffectCtrl::Describe(Type<AttackEffectCtrl>& type) {
    type.Field("cd2d", &AttackEffectCtrl::cd2d)
        .Field("onHitEvent", &AttackEffectCtrl::onHitEvent)
        .Field("isCollideToAttack", &AttackEffectCtrl::isCollideToAttack)
        .Field("isTrigger", &AttackEffectCtrl::isTrigger)
        .Method("DamageOn", &AttackEffectCtrl::DamageOn)
        .Method("PlaySound", &AttackEffectCtrl::PlaySound, "sound");
}

void AttackEffectCtrl::OnLoaded() {
    if (!cd2d) cd2d = Get<Collider>();
}

void AttackEffectCtrl::PlaySound(const std::string& name) {
    // The qualifier is needed: a plain PlaySound would find this member and recurse without end.
    cinnabar::PlaySound(name);
}

std::vector<Ref<Collider>> AttackEffectCtrl::FindTargets(LayerMask layers) {
    if (!cd2d) return {};
    const auto found = Physics::Overlap(*cd2d, layers);
    // Listeners run before the caller deals any damage, and once however many colliders were
    // found.
    if (!found.empty()) onHitEvent.Invoke();
    return found;
}

}  // namespace cinnabar
