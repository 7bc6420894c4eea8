/*
 * Steers monsters by writing the inputs in their `characterActions` (movement, run and jump), and
 * leaves position and velocity alone. The roaming tasks build on TimedMonsterTask, which keeps the
 * time and calls Steer on each update until it is up; the others write once in OnStart or decide
 * in OnUpdate. Several tasks leave their last input standing when they end, so a tree should
 * follow them with MonsterStopMoving or another task that writes the same input.
 */
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/base/random.h"
#include "engine/character/character_actor.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

// Both conditions look the way the monster faces. Unlike RoamingTask::IsBlocked, this has no
// switches to turn either one off.
bool CanWalkOn(const MonsterCtrl& monster) {
    return monster.IsForwardGround() && !monster.IsOnWallHitAndFaceToWall();
}

/// A timed move that minds ledges and walls.
class RoamingTask : public TimedMonsterTask {
public:
    static void Describe(Type<RoamingTask>& type) {
        type.Base<TimedMonsterTask>()
            .Field("isRunning", &RoamingTask::isRunning)
            .Field("isDetectingWall", &RoamingTask::isDetectingWall)
            .Field("isDetectingGround", &RoamingTask::isDetectingGround);
    }

protected:
    // Either check can be switched off in content; with both off the way is never blocked. A flyer
    // with no ground below it would need `isDetectingGround` off, or it would count as blocked.
    bool IsBlocked() const {
        return (isDetectingGround && !Monster().IsForwardGround()) ||
               (isDetectingWall && Monster().IsOnWallHitAndFaceToWall());
    }
    /// Ahead, or back when the way is blocked.
    Vec2 OpenWay() const { return IsBlocked() ? -Monster().Facing() : Monster().Facing(); }
    // Writes the run flag on every frame, so a change of `isRunning` shows in the middle of a
    // move. It returns Running each time, which leaves the ending to the timer.
    Status Move(Vec2 movement) const {
        Actions().run.value = isRunning.Get();
        Actions().movement = movement;
        return Status::Running;
    }

private:
    Shared<bool> isRunning;
    bool isDetectingWall = true;
    bool isDetectingGround = true;
};

/// Walks to and fro; reversing the input is what turns the monster round.
class MonsterPatrolOnTheGround : public RoamingTask {
public:
    static void Describe(Type<MonsterPatrolOnTheGround>& type) { type.Base<RoamingTask>(); }
    // Works from the current facing each frame. Facing (1, 0) at a wall gives (-1, 0); once the
    // monster has turned, its facing is (-1, 0), the way is open, and the input stays (-1, 0).
    Status Steer() override { return Move(OpenWay()); }
    // Without this the monster would walk on with the last input. The run flag keeps its value.
    void OnEnd() override { Actions().movement = {}; }
};

/// Goes the way it faced at the start. Where that is blocked it stops for good, or backs off.
class MonsterOnlyMoveOneDirection : public RoamingTask {
public:
    static void Describe(Type<MonsterOnlyMoveOneDirection>& type) {
        type.Base<RoamingTask>().Field("canChangeDirWhenCol",
                                       &MonsterOnlyMoveOneDirection::canChangeDirWhenCol);
    }
    void OnStart() override {
        // Sets the time limit; without it `wait` would not be set for this run.
        RoamingTask::OnStart();
        direction = Monster().Facing();
        Monster().SetGraphicsRotator(false);
    }
    Status Steer() override {
        // Zero is final: once `direction` is zero, negating it changes nothing, so the monster
        // stands until the task starts again, even if the way clears.
        if (IsBlocked()) direction = canChangeDirWhenCol.Get() ? -direction : Vec2{};
        return Move(direction);
    }
    // Undoes the switch made in OnStart, which would otherwise outlast the task.
    void OnEnd() override { Monster().SetGraphicsRotator(true); }

private:
    Shared<bool> canChangeDirWhenCol;
    Vec2 direction{};
};

class MonsterWanderInTheAir : public RoamingTask {
public:
    static void Describe(Type<MonsterWanderInTheAir>& type) {
        type.Base<RoamingTask>().Field("isFollowPlayer", &MonsterWanderInTheAir::isFollowPlayer);
    }
    Status Steer() override {
        // Following ignores ledges and walls. Normalising makes the input equally strong at any
        // distance: an offset of (3, 4) becomes (0.6, 0.8).
        if (isFollowPlayer.Get()) return Move(Normalized(PlayerFeet() - Owner().Position()));
        // The vertical part is drawn anew each frame, so the path wavers; a blocked way reverses
        // only the facing part.
        return Move(OpenWay() + Vec2(0, Random().Range(-1, 1)));
    }

private:
    Shared<bool> isFollowPlayer;
};

/// Backs away from the player, as far as a ledge or a wall.
class MonsterMoveBackOnTheGround : public TimedMonsterTask {
public:
    static void Describe(Type<MonsterMoveBackOnTheGround>& type) {
        type.Base<TimedMonsterTask>().Field("isRun", &MonsterMoveBackOnTheGround::isRun);
    }
    Status Steer() override {
        // Running out of room counts as success, just like running out of time. These checks look
        // behind the monster, while the movement leads away from the player, so the two agree only
        // while it faces the player.
        if (!Monster().IsBackwardGround()) return Status::Success;
        if (Monster().IsOnWallHitAndBackToWall()) return Status::Success;
        // Only ever presses run; with `isRun` off, an earlier value stays.
        if (isRun.Get()) Actions().run.value = true;
        // Not normalised: a monster at x = 5 and a player at x = 2 give (3, 0), so the input grows
        // with the distance.
        Actions().movement = {Owner().Position().x - PlayerFeet().x, 0};
        return Status::Running;
    }

private:
    Shared<bool> isRun;
};

/// Goes ahead for a time, and waits it out at a ledge or a wall.
class MonsterSprint : public MonsterTask {
public:
    static void Describe(Type<MonsterSprint>& type) {
        type.Field("duration", &MonsterSprint::duration).Base<MonsterTask>();
    }
    Status OnUpdate() override {
        // -1 is not endless here, unlike in TimedMonsterTask: any negative duration is over at the
        // first update.
        const bool isOver = Elapsed() > duration.Get();
        const bool goes = !isOver && CanWalkOn(Monster());
        // A blocked way stops the monster but not the clock, and it goes on if the way opens in
        // time. The last update writes zero too, so no movement is left over.
        Actions().movement = goes ? Monster().Facing() : Vec2{};
        Actions().run.value = false;
        return RunningUntil(isOver);
    }

private:
    Shared<float> duration;
};

/// Succeeds when the monster faces a ledge or a wall.
class MonsterIsBlocked : public MonsterTask {
public:
    static void Describe(Type<MonsterIsBlocked>& type) { type.Base<MonsterTask>(); }
    Status OnUpdate() override { return SuccessIf(!CanWalkOn(Monster())); }
};

class MonsterWalk : public MonsterTask {
public:
    static void Describe(Type<MonsterWalk>& type) {
        type.Field("walkValue", &MonsterWalk::walkValue).Base<MonsterTask>();
    }
    // Written once, so the input does not follow a later turn. Facing (1, 0) with a `walkValue` of
    // 0.5 gives (0.5, 0); a negative value points backwards.
    void OnStart() override { Actions().movement = Monster().Facing() * walkValue.Get(); }

private:
    Shared<float> walkValue{1};
};

class MonsterStopMoving : public MonsterTask {
public:
    static void Describe(Type<MonsterStopMoving>& type) { type.Base<MonsterTask>(); }
    // Leaves the jump input as it is; MonsterJump with `isJump` false releases that.
    void OnStart() override {
        Actions().movement = {};
        Actions().run.value = false;
    }
};

/// Presses or releases the jump button.
class MonsterJump : public MonsterTask {
public:
    static void Describe(Type<MonsterJump>& type) {
        type.Field("isJump", &MonsterJump::isJump).Base<MonsterTask>();
    }
    void OnStart() override { Actions().jump.value = isJump.Get(); }

private:
    Shared<bool> isJump;
};

class MonsterJumpToPlayer : public MonsterTask {
public:
    static void Describe(Type<MonsterJumpToPlayer>& type) { type.Base<MonsterTask>(); }
    void OnStart() override {
        Actions().jump.value = true;
        // Goes the way the monster faces, so it should be turned to the player first. The distance
        // only weakens short jumps: 0.4 away gives 0.4 of the input, and anything from 1 up gives
        // all of it. Height counts as distance too.
        Actions().movement = Monster().Facing() * Clamp01(Distance(Monster().Position(), PlayerFeet()));
    }
};

class MonsterWaitForFalling : public MonsterTask {
public:
    static void Describe(Type<MonsterWaitForFalling>& type) { type.Base<MonsterTask>(); }
    // A monster at rest has no upward speed and passes at once, so this belongs after the jump has
    // left the ground.
    Status OnUpdate() override { return RunningUntil(Monster().monsterActor->velocity.y <= 0); }
};

/// Makes the monster face the player, or the way it moves.
class MonsterSetFaceDir : public MonsterTask {
public:
    static void Describe(Type<MonsterSetFaceDir>& type) {
        type.Field("isFacingPlayer", &MonsterSetFaceDir::isFacingPlayer)
            .Field("isContinuous", &MonsterSetFaceDir::isContinuous)
            .Base<MonsterTask>();
    }
    Status OnUpdate() override {
        if (isFacingPlayer.Get()) {
            Monster().SetLookingDirectionToPlayer();
        } else {
            Monster().SetLookingDirectionToMovement();
        }
        // The turn comes before this test, so even a task that does not last turns the monster
        // once.
        return RunningUntil(!Lasts());
    }

protected:
    virtual bool Lasts() const { return isContinuous.Get(); }

private:
    Shared<bool> isFacingPlayer, isContinuous;
};

// Turns the monster once and finishes, whatever `isContinuous` says.
class MonsterLockFaceDir : public MonsterSetFaceDir {
public:
    static void Describe(Type<MonsterLockFaceDir>& type) { type.Base<MonsterSetFaceDir>(); }
    bool Lasts() const override { return false; }
};

}  // namespace

// RoamingTask is not added: it leaves Steer undefined, so it cannot be created by itself.
void RegisterMonsterMovementTasks(Registry& registry) {
    registry.Add<MonsterPatrolOnTheGround>("MonsterPatrolOnTheGround")
        .Add<MonsterOnlyMoveOneDirection>("MonsterOnlyMoveOneDirection")
        .Add<MonsterWanderInTheAir>("MonsterWanderInTheAir")
        .Add<MonsterMoveBackOnTheGround>("MonsterMoveBackOnTheGround")
        .Add<MonsterSprint>("MonsterSprint")
        .Add<MonsterIsBlocked>("MonsterIsBlocked")
        .Add<MonsterWalk>("MonsterWalk")
        .Add<MonsterStopMoving>("MonsterStopMoving")
        .Add<MonsterJump>("MonsterJump")
        .Add<MonsterJumpToPlayer>("MonsterJumpToPlayer")
        .Add<MonsterWaitForFalling>("MonsterWaitForFalling")
        .Add<MonsterSetFaceDir>("MonsterSetFaceDir")
        .Add<MonsterLockFaceDir>("MonsterLockFaceDir");
}

}  // namespace cinnabar
