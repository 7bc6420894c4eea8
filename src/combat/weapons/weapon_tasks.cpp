/*
 * Supplies the behaviour tasks that weapons and their attack effects are built from: aiming,
 * shooting, melee effects, slashes, timing, hands and sound. They read the current weapon's row
 * and the player's directions afresh through the small helpers at the top, and take effects from
 * the weapon's pool through Spawn. What one task works out for another, such as the effect count
 * of an attack, travels through Shared fields, so it arrives only where both are bound to the same
 * variable. A slash takes two tasks in order: one holds the blade at the start of the arc, the
 * other swings it across.
 */
#include "combat/damage/player_attack_effect.h"
#include "combat/damage/projectile_ctrl.h"
#include "combat/weapons/weapon_ctrl.h"
#include "combat/weapons/weapon_manager.h"
#include "combat/weapons/weapon_parts.h"
#include "core/data/rows.h"
#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/behaviour/task.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

// Looked up on each call, so a task follows a change of weapon at once. A current weapon has to be
// set before a task that draws from its row runs.
const Weapons& Row() {
    return *WeaponManager::Instance()->currentWeapon;
}
Vec2 FaceDirection() {
    return InputManager::Instance()->PlayerFaceDirection;
}
// Charged shots, melee effects and slashes aim by this one; the plain shot and the mirroring in
// WeaponFollowPlayerFaceDir go by the face direction.
Vec2 AttackDirection() {
    return InputManager::Instance()->PlayerAttackDirection;
}

/// Empty until the weapon's pool has arrived.
Ref<GameObject> Spawn(const std::string& key, Vec2 position, float angle) {
    const auto& pool = WeaponManager::Instance()->currentPooler;
    return pool ? pool->Take(key, position, angle) : nullptr;
}

float ProjectileDeviation() {
    return Random().Range(Row().minProjectileAngleDeviation, Row().maxProjectileAngleDeviation);
}

// The number in the key is drawn below totalProjectileEffects, so raising that column calls for
// further numbered objects in the weapon's pool.
Ref<GameObject> Shoot(Vec2 position, float angle) {
    return Spawn(fmt::format("ProjectileEffect{}", Random().Below(Row().totalProjectileEffects)), position,
                 angle);
}

/// From the weapon's first child. The fuller the charge the straighter the shot, and a full one locks on.
class WeaponShootHoldingNormal : public Task {
public:
    static void Describe(Type<WeaponShootHoldingNormal>& type) {
        type.Field("holdingPercentage", &WeaponShootHoldingNormal::holdingPercentage)
            .Field("isChangeSpeedByHoldingTime", &WeaponShootHoldingNormal::isChangeSpeedByHoldingTime);
    }
    void OnStart() override {
        const float charge = holdingPercentage.Get();
        // The deviation shrinks as the charge grows: a drawn 8 turns the shot by 6 at charge 0.25
        // and by 0 at charge 1.
        const auto shot = Shoot(Owner().Child(0)->Position(),
                                AngleOf(AttackDirection()) + ProjectileDeviation() * (1 - charge));
        // Before the pool has arrived there is no projectile, and the set-up below would
        // dereference null.
        if (!shot) return;
        ProjectileCtrl& projectile = *shot->Require<ProjectileCtrl>();
        projectile.isLocked = charge >= 1;
        // With row speeds from 4 to 10, charge 0.25 gives 2.5, which is raised to 4, and charge
        // 0.8 gives 8. Without the flag this task leaves the speed alone.
        if (isChangeSpeedByHoldingTime.Get()) {
            projectile.speed =
                Clamp(Row().maxProjectileSpeed * charge, Row().minProjectileSpeed, Row().maxProjectileSpeed);
        }
    }

private:
    Shared<float> holdingPercentage;
    Shared<bool> isChangeSpeedByHoldingTime;
};

/// From the weapon's child "ShootPoint", if it has one.
class WeaponShootNormal : public Task {
public:
    static void Describe(Type<WeaponShootNormal>& type) {
        type.Field("isFixedRotation", &WeaponShootNormal::isFixedRotation);
    }
    void OnStart() override {
        const auto muzzle = Owner().Find("ShootPoint");
        // A fixed rotation drops the deviation too, as the whole sum belongs to the other branch.
        const float angle = isFixedRotation ? 0 : AngleOf(FaceDirection()) + ProjectileDeviation();
        // A weapon mirrored in x negates the angle, so 30 becomes -30.
        Shoot(muzzle ? muzzle->Position() : Owner().Position(), angle * Sign(Owner().Scale().x));
    }

private:
    bool isFixedRotation = false;
};

/// A melee effect at the weapon: the one that is named, or else a random one.
class InstantiateAtPlayerFacingDir : public Task {
public:
    static void Describe(Type<InstantiateAtPlayerFacingDir>& type) {
        type.Field("specificEffect", &InstantiateAtPlayerFacingDir::specificEffect)
            .Field("playerFaceDir", &InstantiateAtPlayerFacingDir::playerFaceDir);
    }
    void OnStart() override {
        // A zero vector counts as no direction given. Where WeaponLockPlayerFaceDir has filled the
        // same variable, the effect keeps that direction even if the player has since aimed
        // elsewhere.
        const Vec2 direction = playerFaceDir.Get() == Vec2{} ? AttackDirection() : playerFaceDir.Get();
        const float angle =
            AngleOf(direction) + Random().Range(Row().minMeleeAngleDeviation, Row().maxMeleeAngleDeviation);
        std::string key = specificEffect.Get();
        if (key.empty()) key = fmt::format("MeleeEffect{}", Random().Below(Row().totalMeleeEffects));
        Spawn(key, Owner().Position(), angle);
    }

private:
    Shared<std::string> specificEffect;
    Shared<Vec2> playerFaceDir;
};

// Settles how many effects the coming attack has. WeaponRandomInterval counts up to this number,
// so this has to run before it.
class WeaponRandomEffectsPerAttack : public Task {
public:
    static void Describe(Type<WeaponRandomEffectsPerAttack>& type) {
        type.Field("effectsPerAttack", &WeaponRandomEffectsPerAttack::effectsPerAttack)
            .Field("isLimitedOnHand", &WeaponRandomEffectsPerAttack::isLimitedOnHand)
            .Field("numOnHand", &WeaponRandomEffectsPerAttack::numOnHand);
    }
    void OnStart() override {
        // A limited weapon uses exactly the number on hand, and the row's minimum and maximum play
        // no part.
        effectsPerAttack.Set(isLimitedOnHand.Get()
                                 ? numOnHand.Get()
                                 : Random().Between(Row().minEffectsPerAttack, Row().maxEffectsPerAttack));
    }

private:
    Shared<int> effectsPerAttack, numOnHand;
    Shared<bool> isLimitedOnHand;
};

/// Draws the pause before the next effect of an attack, and fails after the last one.
class WeaponRandomInterval : public Task {
public:
    static void Describe(Type<WeaponRandomInterval>& type) {
        type.Field("effectsPerAttack", &WeaponRandomInterval::effectsPerAttack)
            .Field("attackInterval", &WeaponRandomInterval::attackInterval);
    }
    // Each update counts one effect. With effectsPerAttack at 3 the first two updates succeed, and
    // the third fails and starts the count over. At 0 or below no effect is ever the last.
    Status OnUpdate() override {
        attackInterval.Set(Random().Range(Row().minIntervalBetweenAttacks, Row().maxIntervalBetweenAttacks));
        // An attack that a scene change has cut short may leave the count beyond the next one's number.
        const bool isLast = ++count >= effectsPerAttack.Get() && effectsPerAttack.Get() > 0;
        if (isLast) count = 0;
        return SuccessIf(!isLast);
    }

private:
    Shared<int> effectsPerAttack;
    Shared<float> attackInterval;
    // Effects counted so far in the current attack. It has to outlast a single run of the task,
    // because each update adds just one.
    int count = 0;
};

// Freezes the attack direction at the moment the task starts, for later tasks that read the same
// variable.
class WeaponLockPlayerFaceDir : public Task {
public:
    static void Describe(Type<WeaponLockPlayerFaceDir>& type) {
        type.Field("playerFaceDir", &WeaponLockPlayerFaceDir::playerFaceDir);
    }
    void OnStart() override { playerFaceDir.Set(AttackDirection()); }

private:
    Shared<Vec2> playerFaceDir;
};

/// Gives its target, by default the weapon, the scale `inverse` while the player faces left.
class WeaponFollowPlayerFaceDir : public Task {
public:
    static void Describe(Type<WeaponFollowPlayerFaceDir>& type) {
        type.Field("targetTransform", &WeaponFollowPlayerFaceDir::targetTransform)
            .Field("isContinuous", &WeaponFollowPlayerFaceDir::isContinuous)
            .Field("inverse", &WeaponFollowPlayerFaceDir::inverse);
    }
    Status OnUpdate() override {
        // The default is written into the shared variable itself, so other tasks bound to it find
        // the weapon there from then on.
        if (!targetTransform.Get()) targetTransform.Set(Owner());
        // The scale is replaced and not multiplied, so a size set on the target before is lost.
        // Facing straight up or down has x at 0 and counts as right.
        targetTransform->SetLocalScale(FaceDirection().x < 0 ? inverse : Vec2{1, 1});
        return RunningUntil(!isContinuous);
    }

private:
    Shared<Ref<GameObject>> targetTransform;
    bool isContinuous = false;
    Vec2 inverse{-1, 1};
};

/// One half of a slash through an arc around the attack direction. The target is by default the weapon.
class SlashTask : public Task {
public:
    static void Describe(Type<SlashTask>& type) {
        type.Field("slashDegree", &SlashTask::slashDegree)
            .Field("isUp", &SlashTask::isUp)
            .Field("targetGameObject", &SlashTask::targetGameObject);
    }
    // The target is settled once per start; a later change of the shared variable does not move a
    // slash that is under way.
    void OnStart() override { target = targetGameObject.Get() ? targetGameObject.Get() : Owner(); }
    // Final, so that a derived class supplies only Turn and gets a target that has passed the null
    // test.
    Status OnUpdate() final {
        if (target) return Turn(*target, isUp.Get() ? slashDegree.Get() : -slashDegree.Get());
        Log::Warning("Transform is null");
        return Status::Failure;
    }

private:
    /// `arc` is counter-clockwise for an attack to the right.
    virtual Status Turn(GameObject& blade, float arc) = 0;

    Shared<float> slashDegree;
    Shared<bool> isUp;
    Shared<Ref<GameObject>> targetGameObject;
    Ref<GameObject> target;
};

/// Holds the blade at the start of the arc, and mirrors the weapon for attacks to the left.
class WeaponLookAtPlayerFacingDir : public SlashTask {
public:
    static void Describe(Type<WeaponLookAtPlayerFacingDir>& type) { type.Base<SlashTask>(); }

private:
    Status Turn(GameObject& blade, float arc) override {
        const float side = Sign(AttackDirection().x);
        const Vec2 scale = Owner().LocalScale();
        // std::abs drops the sign that the previous update left. Without it an attack to the left
        // would flip the weapon back and forth on each update.
        Owner().SetLocalScale({scale.x, std::abs(scale.y) * side});
        // For an arc of 90, an attack to the right at angle 0 starts at -45, and one to the left
        // at 180 starts at 225.
        blade.SetRotation(AngleOf(AttackDirection()) - arc / 2 * side);
        // Never finishes by itself, so the blade keeps following the aim until something else ends
        // the task.
        return Status::Running;
    }
};

// Swings the blade through the whole arc in a single update, starting from wherever it stands,
// which is why the start has to be set first.
class MeleeSlashRotate : public SlashTask {
public:
    static void Describe(Type<MeleeSlashRotate>& type) { type.Base<SlashTask>(); }

private:
    Status Turn(GameObject& blade, float arc) override {
        // Mirroring reverses the sense of the turn. With an arc of 90, a blade at -45 goes to 45,
        // and a mirrored one at 225 goes to 135, so both end as far past the aim as they began
        // before it.
        blade.SetRotation(blade.Rotation() + (blade.WorldPose().IsMirrored() ? -arc : arc));
        return Status::Success;
    }
};

// Belongs on an attack effect and not on the weapon: its owner has to carry a
// PlayerAttackEffectCtrlBase.
class SetAttackArea : public Task {
public:
    static void Describe(Type<SetAttackArea>& type) {
        type.Field("targetAttackArea", &SetAttackArea::targetAttackArea);
    }
    void OnStart() override {
        Owner().Require<PlayerAttackEffectCtrlBase>()->SetAttackArea(targetAttackArea);
    }

private:
    Ref<Collider> targetAttackArea;
};

struct ShowHands : Task {
    void OnStart() override { events::PlayerShowHands.Emit(); }
};

struct HideHands : Task {
    void OnStart() override { events::PlayerHideHands.Emit(); }
};

// Its owner has to be the object with the WeaponCtrl, which does the playing.
struct PlaySFX : Task {
    void OnStart() override { Owner().Require<WeaponCtrl>()->PlayAudio(); }
};

}  // namespace

// SlashTask is left out because its pure virtual Turn keeps it from being created; its fields
// reach the two slash tasks through type.Base.
void RegisterWeaponTasks(Registry& registry) {
    registry.Add<WeaponShootHoldingNormal>("WeaponShootHoldingNormal")
        .Add<WeaponShootNormal>("WeaponShootNormal")
        .Add<InstantiateAtPlayerFacingDir>("InstantiateAtPlayerFacingDir")
        .Add<WeaponRandomEffectsPerAttack>("WeaponRandomEffectsPerAttack")
        .Add<WeaponRandomInterval>("WeaponRandomInterval")
        .Add<WeaponLockPlayerFaceDir>("WeaponLockPlayerFaceDir")
        .Add<WeaponFollowPlayerFaceDir>("WeaponFollowPlayerFaceDir")
        .Add<WeaponLookAtPlayerFacingDir>("WeaponLookAtPlayerFacingDir")
        .Add<MeleeSlashRotate>("MeleeSlashRotate")
        .Add<SetAttackArea>("SetAttackArea")
        .Add<ShowHands>("ShowHands")
        .Add<HideHands>("HideHands")
        .Add<PlaySFX>("PlaySFX");
}

}  // namespace cinnabar
