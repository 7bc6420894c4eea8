#pragma once

#include "dungeon/monsters/bosses/boss_ctrl.h"

namespace cinnabar {

/// The second boss. He never staggers, and no blow takes him past half his health before he has changed.
class BossHorse : public BossCtrl {
public:
    static void Describe(Type<BossHorse>& type);
    void OnDestroy() override;

    /// 1 or 2 above half his health, else 3 or 4.
    void ChooseAttackIndex() override;

private:
    float TakeHit(float damage, const HitStates& states) override;
    void Die() override;

    bool hasChanged = false;
    bool isDefeated = false;
};

}  // namespace cinnabar
