#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// What the attacks of both sides share: an area, and the moments at which it strikes.
class AttackEffectCtrl : public Component {
public:
    static void Describe(Type<AttackEffectCtrl>& type);
    void OnLoaded() override;

    /// One pass over everything in the area.
    virtual void DamageOn() = 0;
    void PlaySound(const std::string& name);

    /// The area; by default the collider beside this component.
    Ref<Collider> cd2d;
    /// Raised once by each pass that finds anything.
    EventList onHitEvent;
    bool isCollideToAttack = false;
    bool isTrigger = false;

protected:
    /// What lies in the area on those layers. Raises `onHitEvent` if there is anything.
    std::vector<Ref<Collider>> FindTargets(LayerMask layers);
};

}  // namespace cinnabar
