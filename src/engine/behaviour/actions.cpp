/*
 * The leaf tasks that content can name in a behaviour tree: waiting, setting variables, testing a
 * condition, playing an animation, calling events and destroying objects. Each describes its
 * fields for the reader of content, prepares a run in `OnStart` if it needs to, and reports
 * through the status that `OnUpdate` returns. `RegisterActions` ties the classes to their names in
 * content.
 */
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/behaviour/standard_tasks.h"
#include "engine/behaviour/tree_condition.h"
#include "engine/scene/event_list.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

/// A number of seconds, or `[least, most]`.
struct WaitTime {
    // A single value fills only `least`; `most` stays unset, which marks a fixed time.
    void ReadFrom(const Value& value, const ReadContext& context) {
        if (!value.IsList()) return Read(value, least, context);
        if (value.AsList().size() != 2) value.Expected("seconds or [least, most]");
        Read(value.AsList()[0], least, context);
        Read(value.AsList()[1], most, context);
    }
    // Only a range takes a number from the shared random source, so changing a fixed time to a
    // range shifts every later draw of the simulation.
    float Draw() const { return most ? Random().Range(least.Get(), most->Get()) : least.Get(); }

    Shared<float> least{1};
    std::optional<Shared<float>> most;
};

class WaitTask : public Task {
public:
    static void Describe(Type<WaitTask>& type) { type.Field("seconds", &WaitTask::time); }
    // Drawn once for each start. Drawing in `OnUpdate` would compare the time passed with a new
    // limit each frame.
    void OnStart() override { seconds = time.Draw(); }
    Status OnUpdate() override { return RunningUntil(HasLasted(seconds)); }

private:
    WaitTime time;
    float seconds = 0;
};

class IdleTask : public Task {
public:
    // Never finishes by itself, so it runs until something else ends it.
    Status OnUpdate() override { return Status::Running; }
};

/// `{$variable: value, ...}`, carried out in written order.
struct Assignments {
    void ReadFrom(const Value& value, const ReadContext& context) {
        for (const auto& [name, given] : value.AsMap()) {
            // The name is wrapped as a scalar with the origin of its value, so that a fault in it
            // can be reported at its line.
            const auto variable = detail::BindVariable(Value::Scalar(name, given.Where()));
            pairs.emplace_back(variable, ReadOperand(*variable, given, context));
        }
    }

    std::vector<std::pair<std::shared_ptr<TreeValue>, std::shared_ptr<const TreeValue>>> pairs;
};

class SetTask : public Task {
public:
    static void Describe(Type<SetTask>& type) { type.Field("variables", &SetTask::assignments); }
    void OnStart() override {
        // Assigns what the pointers lead to and not the pointers, so that everyone who shares the
        // variable sees the new value.
        for (const auto& [variable, value] : assignments.pairs) *variable = *value;
    }

private:
    Assignments assignments;
};

class IfTask : public Task {
public:
    static void Describe(Type<IfTask>& type) { type.Field("is", &IfTask::condition); }
    void OnLoaded() override {
        // Caught on loading, because a missing condition would otherwise only show once the tree
        // runs.
        if (!condition.IsGiven()) throw ContentError("expected a condition");
    }
    Status OnUpdate() override { return SuccessIf(condition.Holds()); }
    // Asks the same condition as `OnUpdate`, but before the task has started. The two answers can
    // differ if a variable changes in between.
    bool CanStart() override { return condition.Holds(); }

private:
    TreeCondition condition;
};

/// With `wait`, it lasts until the state has played once or has given way to another.
class PlayStateTask : public Task {
public:
    static void Describe(Type<PlayStateTask>& type) {
        type.Field("state", &PlayStateTask::state, "state").Field("wait", &PlayStateTask::wait);
    }
    void OnStart() override {
        animator = Owner().GetInChildren<Animator>();
        if (!animator) throw ContentError("there is no animator at or below this object");
        // Copied, so that a later change of the variable behind `state` does not look like the
        // animator leaving the state.
        playing = state.Get();
        animator->Play(playing);
        played = 0;
    }
    Status OnUpdate() override {
        if (!wait) return Status::Success;
        // `OnStart` made sure of an animator, so none here means that it has gone since; the task
        // then ends instead of waiting for ever.
        if (!animator) return Status::Success;
        if (animator->State() != playing) return Status::Success;
        // `played` is the share of the state played so far. With a state of 0.5 s and frames of
        // 0.1 s, each update adds 0.2, so the sixth update finds about 1 and succeeds.
        if (played >= WHOLE) return Status::Success;
        // Summed frame by frame, because the animator's speed may change on the way.
        played += Time::Delta() / animator->StateLength();
        return Status::Running;
    }

private:
    // Slightly below 1, as a sum such as five times 0.2 may fall short by rounding and would cost
    // another frame.
    static constexpr float WHOLE = 1 - 1e-5f;

    Shared<std::string> state;
    bool wait = false;

    Ref<Animator> animator;
    std::string playing;
    float played = 0;
};

class CallTask : public Task {
public:
    static void Describe(Type<CallTask>& type) { type.Field("calls", &CallTask::calls); }
    Status OnUpdate() override {
        calls.Invoke();
        return Status::Success;
    }

private:
    EventList calls;
};

/// Destroys the target, or the tree's own object when content names none.
class DestroyTask : public Task {
public:
    static void Describe(Type<DestroyTask>& type) { type.Field("target", &DestroyTask::target); }
    Status OnUpdate() override {
        // The fallback depends on whether content gave a target, not on whether that target still
        // refers to an object: a target that has become empty does not turn on the tree's owner.
        Destroy(target ? target->Get() : Ref<GameObject>(Owner()));
        return Status::Success;
    }

private:
    std::optional<Shared<Ref<GameObject>>> target;
};

}  // namespace

void RegisterActions(Registry& registry) {
    registry.Add<WaitTask>("Wait")
        .Add<IdleTask>("Idle")
        .Add<SetTask>("Set")
        .Add<IfTask>("If")
        .Add<PlayStateTask>("PlayState")
        .Add<CallTask>("Call")
        .Add<DestroyTask>("Destroy");
}

}  // namespace cinnabar
