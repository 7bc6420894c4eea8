#pragma once

#include "engine/behaviour/shared.h"

namespace cinnabar {

class BehaviorTree;

enum class Status { Failure, Success, Running };

/// A node of a behaviour tree. It is registered and described like a component, and each tree has its own
/// instances. A task may destroy its object, or disable or restart its tree: no further task runs then.
class Task : public Object {
public:
    /// The fields are set, and nothing is awake yet. Throws a `ContentError` for what they lack.
    virtual void OnLoaded() {}
    virtual void OnStart() {}
    /// Right after `OnStart`, and then once a frame for as long as it returns `Running`.
    virtual Status OnUpdate() { return Status::Success; }
    virtual void OnFixedUpdate() {}
    /// Once for each start, whether the task has finished, was interrupted or is destroyed with its tree.
    virtual void OnEnd() {}
    virtual void OnPause(bool /*paused*/) {}

    /// False when the task would fail at once, so that nothing is interrupted for it.
    virtual bool CanStart() { return true; }
    /// Whether to take over from a later branch of the selector above.
    virtual bool Interrupts() { return false; }

    BehaviorTree& Tree() const { return *tree; }
    GameObject& Owner() const;
    /// Seconds of game time since the start, not counting those for which the tree was paused.
    float Elapsed() const;
    /// Whether `Elapsed` has reached `seconds`, to the frame.
    bool HasLasted(float seconds) const;
    std::string Path() const override;

private:
    friend class BehaviorTree;
    friend class Branch;
    friend class TreeBuilder;

    BehaviorTree* tree = nullptr;
    std::string label;
    double startTime = 0;
    bool running = false;
};

/// A field that holds a task. Whoever ticks it stops it in its own `OnEnd`.
class Branch {
public:
    void ReadFrom(const Value& value, const ReadContext& context);

    /// Starts the task if need be, updates it, and ends it if it has finished. One that throws fails.
    Status Tick();
    /// Ends the task if it is running.
    void Stop();

    bool IsGiven() const { return given; }
    bool IsRunning() const { return task && task->running; }
    bool CanStart() const { return task && task->CanStart(); }
    bool Interrupts() const { return task && task->Interrupts(); }

private:
    /// Null when the content was faulty.
    std::unique_ptr<Task> task;
    bool given = false;
};

constexpr Status SuccessIf(bool succeeded) {
    return succeeded ? Status::Success : Status::Failure;
}
constexpr Status RunningUntil(bool done) {
    return done ? Status::Success : Status::Running;
}

}  // namespace cinnabar
