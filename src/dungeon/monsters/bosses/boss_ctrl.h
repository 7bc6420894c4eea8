#pragma once

#include "dungeon/monsters/monster_ctrl.h"

namespace cinnabar {

class Collider;

/// A monster whose health is on the boss bar. However it goes away, it announces "BossDead".
class BossCtrl : public MonsterCtrl {
public:
    static void Describe(Type<BossCtrl>& type);
    void OnEnable() override { DisplayBossHP(); }
    void OnDisable() override;

    bool MonsterGetHit(float damage, const HitStates& states, const GameObject& hitFrom) override;
    /// The tree is switched off until the boss has made its entrance.
    void StartBehaviorTree();
    /// Hurts a player who is in the area at this moment.
    void AttackOverlap(Ref<Collider> attackArea);
    void AttackFinished() { SetFlag("attacking", false); }

protected:
    static bool HoldsPlayer(const Collider& area);
    /// What is left of the health, from 0 to 1.
    float HealthShare() const { return healthSystem->CurrentHP() / healthSystem->MaxHP(); }
    void SetAttackType(int number);

private:
    void DisplayBossHP() const;
    void UpdateBossHP() const;
};

}  // namespace cinnabar
