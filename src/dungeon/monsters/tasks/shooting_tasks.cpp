#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace cinnabar {
namespace {

/// Creates `totalProjectiles` copies of a template. All angles are degrees.
class ShootingTask : public MonsterTask {
public:
    static void Describe(Type<ShootingTask>& type) {
        type.Field("projectile", &ShootingTask::projectile)
            .Field("totalProjectiles", &ShootingTask::totalProjectiles);
    }

protected:
    bool IsSingle() const { return totalProjectiles.Get() < 2; }

    /// The copy has its whole pose when it wakes, because that is when a projectile sets its course.
    void Fire(const Placement& placement) const { Instantiate(projectile, placement); }

    /// Spreads the copies evenly from the first angle to the last.
    void FireFan(Vec2 from, float first, float last, Ref<GameObject> parent = {}) const {
        const int count = totalProjectiles.Get();
        for (int i = 0; i < count; ++i) Fire({from, Lerp(first, last, i / (count - 1.f)), parent});
    }

    /// `given`, or else the owner's child "ShootPoint".
    Vec2 ShootPoint(Ref<GameObject>& given) const {
        if (!given) {
            Log::Info("No Shoot Point Found");
            given = Owner().Require("ShootPoint");
        }
        return given->Position();
    }

private:
    Asset<Template> projectile;
    Shared<int> totalProjectiles{1};
};

/// Aims at `playerPos` or straight ahead, and fans out over `shootRange` around that.
class AimedShootingTask : public ShootingTask {
public:
    static void Describe(Type<AimedShootingTask>& type) {
        type.Base<ShootingTask>()
            .Base<MonsterTask>()
            .Field("isLookAtPlayer", &AimedShootingTask::isLookAtPlayer)
            .Field("playerPos", &AimedShootingTask::playerPos)
            .Field("shootRange", &AimedShootingTask::shootRange);
    }

protected:
    void BindMonster() {
        if (monsterCtrl.Get()) return;
        Log::Info("No Monster Ctrl Found");
        monsterCtrl.Set(Owner().Get<MonsterCtrl>());
    }
    virtual Vec2 Ahead() const { return Monster().Facing(); }
    float Aim(Vec2 from) const { return AngleOf(isLookAtPlayer.Get() ? playerPos.Get() - from : Ahead()); }
    void FireAroundAim(Vec2 from, Ref<GameObject> parent = {}) const {
        const float aim = Aim(from), half = shootRange.Get() / 2;
        FireFan(from, aim - half, aim + half, parent);
    }

private:
    Shared<bool> isLookAtPlayer;
    Shared<Vec2> playerPos;
    Shared<float> shootRange;
};

/// Shoots from the shoot point. With `isFixedRotation` a single shot is mirrored instead of turned.
class InstantiateThrowToPlayer : public AimedShootingTask {
public:
    static void Describe(Type<InstantiateThrowToPlayer>& type) {
        type.Base<AimedShootingTask>()
            .Field("isFixedRotation", &InstantiateThrowToPlayer::isFixedRotation)
            .Field("instantiatePosition", &InstantiateThrowToPlayer::instantiatePosition)
            .Field("parent", &InstantiateThrowToPlayer::parent);
    }
    void OnStart() override {
        const Vec2 from = ShootPoint(instantiatePosition);
        BindMonster();
        if (!IsSingle()) return FireAroundAim(from, parent.Get());
        if (isFixedRotation.Get())
            return Fire({.position = from, .parent = parent.Get(), .scale = Monster().FaceDir()});
        Fire({from, Aim(from), parent.Get()});
    }

private:
    Shared<bool> isFixedRotation;
    Ref<GameObject> instantiatePosition;
    Shared<Ref<GameObject>> parent;
};

/// Strikes where the player stands.
class InstantiateAtPlayerPostion : public AimedShootingTask {
public:
    static void Describe(Type<InstantiateAtPlayerPostion>& type) {
        type.Base<AimedShootingTask>()
            .Field("noMonsterCtrl", &InstantiateAtPlayerPostion::noMonsterCtrl)
            .Field("offset", &InstantiateAtPlayerPostion::offset);
    }
    void OnStart() override {
        if (!noMonsterCtrl) BindMonster();
        if (!IsSingle()) return FireAroundAim(PlayerFeet());
        Fire({.position = PlayerFeet() + offset});
    }

private:
    Vec2 Ahead() const override { return noMonsterCtrl ? Vec2(1, 0) : AimedShootingTask::Ahead(); }

    bool noMonsterCtrl = false;
    Vec2 offset{};
};

/// Shoots without aiming, over a range of angles; a single shot takes the middle of it.
class InstantiateProjectiles : public ShootingTask {
public:
    static void Describe(Type<InstantiateProjectiles>& type) {
        type.Base<ShootingTask>()
            .Field("shootRangeMinMax", &InstantiateProjectiles::shootRangeMinMax)
            .Field("instantiatePosition", &InstantiateProjectiles::instantiatePosition)
            .Field("parent", &InstantiateProjectiles::parent);
    }
    void OnStart() override {
        const Vec2 from = ShootPoint(instantiatePosition), range = shootRangeMinMax.Get();
        if (!IsSingle()) return FireFan(from, range.x, range.y);
        Fire({from, (range.x + range.y) / 2, parent});
    }

private:
    Shared<Vec2> shootRangeMinMax;
    Ref<GameObject> instantiatePosition, parent;
};

}  // namespace

void RegisterMonsterShootingTasks(Registry& registry) {
    registry.Add<InstantiateThrowToPlayer>("InstantiateThrowToPlayer")
        .Add<InstantiateAtPlayerPostion>("InstantiateAtPlayerPostion")
        .Add<InstantiateProjectiles>("InstantiateProjectiles");
}

}  // namespace cinnabar
