#pragma once

#include "combat/damage/attack_effect_ctrl.h"

namespace cinnabar {

/// An attack of the monsters' side: it hurts the player and breaks map objects.
class MonsterAttackEffectCtrlBase : public AttackEffectCtrl {
public:
    static void Describe(Type<MonsterAttackEffectCtrlBase>& type);
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnCollisionStay(collision); }
    void OnCollisionStay(const Collision& collision) override;

    void DamageOn() override;

    float atkOnMapObjects = 15;
    int atkOnPlayer = 1;

private:
    void Strike(Collider& target) const;
};

}  // namespace cinnabar
