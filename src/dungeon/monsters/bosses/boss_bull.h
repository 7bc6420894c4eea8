#pragma once

#include "dungeon/monsters/bosses/boss_ctrl.h"

namespace cinnabar {

/// The first boss, who draws his attacks by weight.
class BossBull : public BossCtrl {
public:
    struct AttackType {
        static void Describe(Type<AttackType>& type);

        int name = 0;
        int Probability = 1;
        /// Seconds between two uses.
        float AttackCd = 0;
        /// Allowed once his share of health is down to this.
        float AfterHp = 1;
    };

    static void Describe(Type<BossBull>& type);
    void OnEnable() override;

    /// Starts one of the attacks that are available, or none if none is.
    void ChooseAttackType();

    std::vector<AttackType> attackTypes;

private:
    void Die() override;
    bool IsAvailable(const AttackType& attack) const;

    /// By the attack's number.
    std::map<int, double> lastCast;
};

}  // namespace cinnabar
