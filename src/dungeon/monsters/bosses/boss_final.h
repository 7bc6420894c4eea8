#pragma once

#include "dungeon/monsters/monster_ctrl.h"
#include "engine/scene/asset.h"

namespace cinnabar {

class Collider;
struct Template;

/// The final boss's body or one of his hands: no row, no room, no character body, and no stagger.
class FinalBossPart : public MonsterCtrl {
public:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override { StopAllRoutines(); }

protected:
    void FillHealth(float hp);
    float TakeHit(float damage, const HitStates& states) override;
};

/// A hand, which fights for him in the first phase.
class BossAttackCtrl : public FinalBossPart {
public:
    static void Describe(Type<BossAttackCtrl>& type);
    void Start() override;

private:
    float TakeHit(float damage, const HitStates& states) override;
    void Die() override;

    int index = 0;
};

/// The king of the underworld. He can be hurt once both hands are gone, and his defeat wins the run.
class BossFinalBody : public FinalBossPart {
public:
    static void Describe(Type<BossFinalBody>& type);
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Sends one of the hands to attack: 1 is the right, 2 the left.
    void ChooseAttackIndex() override;

private:
    float TakeHit(float damage, const HitStates& states) override;
    void Die() override;
    void AddCount();
    Routine ChangeState();
    static void CountSuccess();

    Ref<BossAttackCtrl> rh, lh;
    Ref<Collider> co2D;
    /// The flying parts of the second phase.
    Asset<Template> rightHand, leftHand;

    /// Of the hands that have died.
    int count = 0;
    std::vector<int> attackIndex{1, 2};
    std::vector<Ref<GameObject>> flyingParts;
    bool isDefeated = false;
};

/// Removes its object when the first phase ends.
class BossAttackDestory : public Component {
public:
    void Start() override;
};

/// Fires a fan to the right at a steady beat, each larger than the last.
class BossRightShooter : public BossAttackDestory {
public:
    static void Describe(Type<BossRightShooter>& type);
    void Start() override;

private:
    Routine KeepShooting();
    void Shoot();

    Asset<Template> projectile;
    int totalProjectiles = 1;
    /// Degrees.
    float shootRange = 0;
    Ref<GameObject> instantiatePosition;
};

}  // namespace cinnabar
