#pragma once

// The data of a summoned character with hit points of its own. No talisman summons one.

#include "engine/physics/collider.h"

#include <string>

namespace cinnabar {

struct CharacterStatueBase {
    void ChangeCurrentHP(float value) { hpCurrent = Clamp(hpCurrent + value, 0, hpMax); }
    /// Leaves the current hit points as they are.
    void ChangeMaxHP(float value) { hpMax = std::fmax(hpMax + value, 0.f); }
    void ChangeMoveSpeed(float value) { moveSpeed += value; }

    std::string chName;
    float hpMax = 0, hpCurrent = 0;
    float moveSpeed = 0;
};

struct SummonMonsterStatue : CharacterStatueBase {
    float lifeTime = 0;
};

struct SummonMonsterManager {
    void GetHit(float damage) { summonMonsterStatue.ChangeCurrentHP(-damage); }
    bool IsOver() const {
        return currentTime >= summonMonsterStatue.lifeTime || summonMonsterStatue.hpCurrent <= 0;
    }

    SummonMonsterStatue summonMonsterStatue;
    float currentTime = 0;
    float attackCD = 0;
};

struct CharacterAttackBase {
    float atk = 0;
};

struct MeleeAttack : CharacterAttackBase {
    Ref<Collider> weaponCol;
};

}  // namespace cinnabar
