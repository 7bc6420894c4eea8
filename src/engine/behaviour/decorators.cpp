#include "engine/behaviour/standard_tasks.h"
#include "engine/behaviour/tree_builder.h"
#include "engine/behaviour/tree_condition.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

class DecoratorTask : public Task {
public:
    static void Describe(Type<DecoratorTask>& type) { type.Field("do", &DecoratorTask::body); }
    void OnLoaded() override {
        if (!body.IsGiven()) throw ContentError("expected a task to run");
    }
    void OnEnd() override { body.Stop(); }

protected:
    Branch body;
};

class InvertTask : public DecoratorTask {
public:
    static void Describe(Type<InvertTask>& type) { type.Base<DecoratorTask>(); }
    Status OnUpdate() override {
        const Status status = body.Tick();
        return status == Status::Running ? status : SuccessIf(status == Status::Failure);
    }
};

class SucceedTask : public DecoratorTask {
public:
    static void Describe(Type<SucceedTask>& type) { type.Base<DecoratorTask>(); }
    Status OnUpdate() override { return RunningUntil(body.Tick() != Status::Running); }
};

/// Runs its task again however it ends. An endless one begins at most one round a frame.
class RepeatTask : public DecoratorTask {
public:
    static void Describe(Type<RepeatTask>& type) {
        type.Base<DecoratorTask>().Field("times", &RepeatTask::times);
    }
    void OnStart() override { rounds = 0; }
    Status OnUpdate() override {
        const int limit = times ? times->Get() : 0;
        while (!times || rounds < limit) {
            const bool isNewRound = !body.IsRunning();
            if (body.Tick() == Status::Running) return Status::Running;
            if (!times && isNewRound) return Status::Running;
            ++rounds;
        }
        return Status::Success;
    }

private:
    std::optional<Shared<int>> times;
    int rounds = 0;
};

/// Begins at most one round a frame, and succeeds when one fails.
class UntilFailureTask : public DecoratorTask {
public:
    static void Describe(Type<UntilFailureTask>& type) { type.Base<DecoratorTask>(); }
    Status OnUpdate() override {
        const bool wasRunning = body.IsRunning();
        Status status = body.Tick();
        if (wasRunning && status == Status::Success) status = body.Tick();
        return RunningUntil(status == Status::Failure);
    }
};

/// Fails for a while after its task has succeeded or was interrupted.
class CooldownTask : public DecoratorTask {
public:
    static void Describe(Type<CooldownTask>& type) {
        type.Base<DecoratorTask>().Field("seconds", &CooldownTask::seconds);
    }
    Status OnUpdate() override {
        const Status status = IsReady() ? body.Tick() : Status::Failure;
        if (status == Status::Success) Cool();
        return status;
    }
    void OnEnd() override {
        if (body.IsRunning()) Cool();
        body.Stop();
    }
    bool CanStart() override { return IsReady() && body.CanStart(); }
    bool Interrupts() override { return IsReady() && body.Interrupts(); }

private:
    bool IsReady() const { return Tree().Clock() >= readyAt; }
    void Cool() { readyAt = Tree().Clock() + seconds.Get(); }

    Shared<float> seconds{1};
    double readyAt = 0;
};

/// Runs its task if the condition holds, and takes over from the later branches of its selector to do so.
class WhenTask : public DecoratorTask {
public:
    static void Describe(Type<WhenTask>& type) {
        type.Field("is", &WhenTask::condition).Base<DecoratorTask>();
    }
    void OnLoaded() override {
        DecoratorTask::OnLoaded();
        if (!condition.IsGiven()) throw ContentError("expected a condition under 'is'");
    }
    Status OnUpdate() override {
        if (!body.IsRunning() && !CanStart()) return Status::Failure;
        const Status status = body.Tick();
        hasFailed = status == Status::Failure;
        return status;
    }
    bool CanStart() override { return condition.Holds() && body.CanStart(); }
    bool Interrupts() override {
        const bool canStart = CanStart();
        if (!canStart) hasFailed = false;
        return canStart && !hasFailed;
    }

protected:
    TreeCondition condition;

private:
    /// Keeps a task that fails under a lasting condition from restarting the later branches in every frame.
    bool hasFailed = false;
};

/// A `When` that also gives up its own task as soon as the condition no longer holds.
class WhileTask : public WhenTask {
public:
    static void Describe(Type<WhileTask>& type) { type.Base<WhenTask>(); }
    Status OnUpdate() override {
        return body.IsRunning() && !condition.Holds() ? Status::Failure : WhenTask::OnUpdate();
    }
};

/// The root of another tree, built on this tree's variables.
struct GraftedBranch : Branch {
    void ReadFrom(const Value& value, const ReadContext&) {
        TreeBuilder::For(value).Build(*Assets::From<TreeSource>(value), *this);
    }
};

class SubtreeTask : public Task {
public:
    static void Describe(Type<SubtreeTask>& type) { type.Field("tree", &SubtreeTask::root); }
    void OnLoaded() override {
        if (!root.IsGiven()) throw ContentError("expected the key of a tree");
    }
    Status OnUpdate() override { return root.Tick(); }
    void OnEnd() override { root.Stop(); }
    bool CanStart() override { return root.CanStart(); }
    bool Interrupts() override { return root.Interrupts(); }

private:
    GraftedBranch root;
};

}  // namespace

void RegisterDecorators(Registry& registry) {
    registry.Add<InvertTask>("Invert")
        .Add<SucceedTask>("Succeed")
        .Add<RepeatTask>("Repeat")
        .Add<UntilFailureTask>("UntilFailure")
        .Add<CooldownTask>("Cooldown")
        .Add<WhenTask>("When")
        .Add<WhileTask>("While")
        .Add<SubtreeTask>("Subtree");
}

}  // namespace cinnabar
