// Tasks for any object with a tree, such as a boss's flying part or a homing shot.

#include "core/player/player_manager.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

class SetIntChange : public Task {
public:
    static void Describe(Type<SetIntChange>& type) {
        type.Field("intValue", &SetIntChange::intValue)
            .Field("changeValue", &SetIntChange::changeValue)
            .Field("storeResult", &SetIntChange::storeResult);
    }
    // Bind `intValue` and `storeResult` to the same variable to get a counter: 3 with a
    // `changeValue` of -1 stores 2. With different variables the input stays unchanged.
    void OnStart() override { storeResult.Set(intValue.Get() + changeValue); }

private:
    Shared<int> intValue, storeResult;
    int changeValue = 0;
};

/// Works on `target`, or on the tree's own object when that is not set.
class TargetTask : public Task {
public:
    static void Describe(Type<TargetTask>& type) { type.Field("target", &TargetTask::target); }

protected:
    // Resolved on each call, so a target that is set or replaced while the task runs is used from
    // then on.
    GameObject& Target() const { return target.Get() ? *target.Get() : Owner(); }
    // Logs and fails in one step, so that a task can return it directly and the tree can react to
    // the missing component.
    static Status Lacks(std::string_view component) {
        Log::Warning("{} is null", component);
        return Status::Failure;
    }

private:
    Shared<Ref<GameObject>> target;
};

class SetSpriteColor : public TargetTask {
public:
    static void Describe(Type<SetSpriteColor>& type) {
        type.Field("color", &SetSpriteColor::color).Base<TargetTask>();
    }
    Status OnUpdate() override {
        const auto renderer = Target().Get<SpriteRenderer>();
        // The component is looked up on the target itself at each update; a target without one
        // fails the task and is left unchanged.
        if (!renderer) return Lacks("Renderer");
        renderer->color = color.Get();
        return Status::Success;
    }

private:
    Shared<Color> color;
};

class SetRandomVelocity : public TargetTask {
public:
    static void Describe(Type<SetRandomVelocity>& type) {
        type.Field("speed", &SetRandomVelocity::speed).Base<TargetTask>();
    }
    Status OnUpdate() override {
        const auto body = Target().Get<Rigidbody>();
        if (!body) return Lacks("Rigidbody2D");
        // Replaces the whole velocity, so any earlier motion is lost. It happens in a single
        // update; the body then moves on without this task.
        body->velocity = Random().Direction() * speed.Get();
        return Status::Success;
    }

private:
    Shared<float> speed;
};

class SetPositionToPlayerPos : public TargetTask {
public:
    static void Describe(Type<SetPositionToPlayerPos>& type) { type.Base<TargetTask>(); }
    // Moves the target once, and does not follow the player afterwards.
    void OnStart() override { Target().SetPosition(PlayerCentre()); }
};

/// Keeps the target mirrored towards the player.
class SetLocalScaleKeepFacingPlayer : public TargetTask {
public:
    static void Describe(Type<SetLocalScaleKeepFacingPlayer>& type) {
        type.Base<TargetTask>()
            .Field("left", &SetLocalScaleKeepFacingPlayer::left)
            .Field("right", &SetLocalScaleKeepFacingPlayer::right);
    }
    // Never finishes by itself, so whatever comes after it in a sequence is not reached. The
    // result of Face can be ignored, because the next update tries again.
    Status OnUpdate() override {
        Face();
        return Status::Running;
    }

protected:
    /// Turns the target; in a scene with no player yet, such as a storehouse of loot, it stays as it is.
    bool Face() {
        if (!PlayerManager::Instance()->playerActor) return false;
        // The whole scale is replaced, so a target of another size needs that size in `left` and
        // `right`. With the defaults, a player at x = 4 and a target at x = 2 give (1, 1); an
        // equal x counts as left.
        Target().SetLocalScale(PlayerCentre().x > Target().Position().x ? right : left);
        return true;
    }

private:
    Vec2 left{-1, 1}, right{1, 1};
};

/// The same, once unless `isContinuous`; it also stores the side in `dir`.
class SetLocalScaleFacePlayer : public SetLocalScaleKeepFacingPlayer {
public:
    static void Describe(Type<SetLocalScaleFacePlayer>& type) {
        type.Base<SetLocalScaleKeepFacingPlayer>()
            .Field("isContinuous", &SetLocalScaleFacePlayer::isContinuous)
            .Field("dir", &SetLocalScaleFacePlayer::dir);
    }
    Status OnUpdate() override {
        // Without a player even a single turn keeps waiting, and `dir` is not written until there
        // has been a real turn.
        if (!Face()) return Status::Running;
        // Takes the side from the scale that Face has just set, so it must come after it. With the
        // default scales x is -1 or 1; larger scales give a larger x, so `dir` is not always of
        // length 1.
        dir.Set({Target().LocalScale().x, 0});
        return RunningUntil(!isContinuous.Get());
    }

private:
    Shared<bool> isContinuous;
    Shared<Vec2> dir;
};

/// Flies straight at the player until it is within `distance`.
class MoveRb2dToPlayerPos : public Task {
public:
    static void Describe(Type<MoveRb2dToPlayerPos>& type) {
        type.Field("speed", &MoveRb2dToPlayerPos::speed).Field("distance", &MoveRb2dToPlayerPos::distance);
    }
    Status OnUpdate() override {
        // Only tests the distance; the movement itself happens in OnFixedUpdate. A distance of
        // exactly `distance` already ends the flight.
        return RunningUntil(Distance(Owner().Position(), PlayerCentre()) <= distance.Get());
    }
    void OnFixedUpdate() override {
        // The player's place is read again at each step, so the flight bends after a moving
        // player. `speed` is in units per second: 5 with a step of 0.02 s moves at most 0.1.
        Owner().SetPosition(MoveTowards(Owner().Position(), PlayerCentre(), speed.Get() * Time::Delta()));
    }

private:
    Shared<float> speed, distance;
};

/// Trails the player for as long as the tree lets it.
class SmoothDampingToPlayer : public Task {
public:
    static void Describe(Type<SmoothDampingToPlayer>& type) {
        type.Field("smoothTime", &SmoothDampingToPlayer::smoothTime);
    }
    // SmoothDamp carries its speed from step to step in `velocity`; without the reset, a second
    // run would start with the speed left from the first.
    void OnStart() override { velocity = {}; }
    Status OnUpdate() override { return Status::Running; }
    void OnFixedUpdate() override {
        // A longer `smoothTime` makes the object trail further behind. The position is set
        // directly, not through a body's velocity.
        Owner().SetPosition(
            SmoothDamp(Owner().Position(), PlayerCentre(), velocity, smoothTime.Get(), Time::Delta()));
    }

private:
    Shared<float> smoothTime;
    Vec2 velocity{};
};

}  // namespace

// TargetTask is not added, because it only serves as a base for the tasks above.
void RegisterObjectTasks(Registry& registry) {
    registry.Add<SetIntChange>("SetIntChange")
        .Add<SetSpriteColor>("SetSpriteColor")
        .Add<SetRandomVelocity>("SetRandomVelocity")
        .Add<SetPositionToPlayerPos>("SetPositionToPlayerPos")
        .Add<SetLocalScaleKeepFacingPlayer>("SetLocalScaleKeepFacingPlayer")
        .Add<SetLocalScaleFacePlayer>("SetLocalScaleFacePlayer")
        .Add<MoveRb2dToPlayerPos>("MoveRb2dToPlayerPos")
        .Add<SmoothDampingToPlayer>("SmoothDampingToPlayer");
}

}  // namespace cinnabar
