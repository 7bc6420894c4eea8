// Tasks for the tree beside a `Boss3Ctrl`.

#include "dungeon/monsters/bosses/flying_part.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

// The part must sit on the same object as the tree, because the tasks look it up on their owner.
Boss3Ctrl& PartOf(GameObject& owner) {
    return *owner.Require<Boss3Ctrl>();
}

// Drifts for as long as the task is steered: Steer always reports Running and has no end of its
// own.
class MonsterRangeFly : public TimedMonsterTask {
public:
    static void Describe(Type<MonsterRangeFly>& type) { type.Base<TimedMonsterTask>(); }
    Status Steer() override {
        PartOf(Owner()).Wander();
        return Status::Running;
    }
};

class BossChooseAttack : public Task {
public:
    static void Describe(Type<BossChooseAttack>& type) {
        type.Field("attackIndex", &BossChooseAttack::attackIndex);
    }
    // Drawn once per start and shared with the tree. Each start uses up an entry of the part's
    // list, so restarting the task moves on to another attack.
    void OnStart() override { attackIndex.Set(PartOf(Owner()).SelectAttack()); }

private:
    Shared<int> attackIndex;
};

/// Flies level until it is over the place where the player was at the start.
class BossLockPlayer : public Task {
public:
    static void Describe(Type<BossLockPlayer>& type) { type.Field("target", &BossLockPlayer::target); }
    // The part's own height is kept, which makes the flight level. The point is not updated
    // afterwards, so a player who moves on can escape it.
    void OnStart() override { target.Set({PlayerCentre().x, Owner().Position().y}); }
    Status OnUpdate() override {
        Boss3Ctrl& part = PartOf(Owner());
        if (Distance(part.Position(), target.Get()) > REACHED) {
            // Called again on each update, which corrects the heading as the part closes in.
            part.MoveToPlayer(target.Get(), part.attackSpeed);
            return Status::Running;
        }
        // Without this the last velocity would carry the part past the spot after the task has
        // succeeded.
        part.StopMove();
        return Status::Success;
    }

private:
    static constexpr float REACHED = 0.1f;
    Shared<Vec2> target;
};

class BossStopMove : public Task {
public:
    void OnStart() override { PartOf(Owner()).StopMove(); }
};

/// Puts the part `offset` higher than the player's centre, at once.
class BossAttack1 : public Task {
public:
    static void Describe(Type<BossAttack1>& type) {
        type.Field("offset", &BossAttack1::offset).Field("target", &BossAttack1::target);
    }
    void OnStart() override {
        // Only the height changes: with the player's centre at y = 1 and an offset of 3, the part
        // jumps to y = 4 at its present x.
        target.Set({Owner().Position().x, PlayerCentre().y + offset});
        Owner().SetPosition(target.Get());
    }

private:
    float offset = 3;
    Shared<Vec2> target;
};

}  // namespace

void RegisterFlyingPartTasks(Registry& registry) {
    registry.Add<MonsterRangeFly>("MonsterRangeFly")
        .Add<BossChooseAttack>("BossChooseAttack")
        .Add<BossLockPlayer>("BossLockPlayer")
        .Add<BossStopMove>("BossStopMove")
        .Add<BossAttack1>("BossAttack1");
}

}  // namespace cinnabar
