/*
 * Runs the life cycle of a task: Branch::Tick starts, updates and ends it, and Branch::Stop ends
 * it early, both keeping the tree's list of running tasks in step.
 */
#include "engine/behaviour/task.h"

#include "engine/behaviour/behavior_tree.h"
#include "engine/behaviour/tree_builder.h"

namespace cinnabar {
namespace {

/// Keeps the rounding of frame times from ending a wait one frame late.
constexpr float TIME_TOLERANCE = 1e-4f;

}  // namespace

GameObject& Task::Owner() const {
    return tree->Owner();
}

float Task::Elapsed() const {
    return static_cast<float>(tree->Clock() - startTime);
}

bool Task::HasLasted(float seconds) const {
    // After 0.99995 seconds a wait of 1 counts as over.
    return Elapsed() + TIME_TOLERANCE >= seconds;
}

std::string Task::Path() const {
    return tree->Path() + "/" + label;
}

void Branch::ReadFrom(const Value& value, const ReadContext&) {
    task = TreeBuilder::For(value).Make(value);
    given = true;
}

Status Branch::Tick() {
    if (!task) return Status::Failure;
    BehaviorTree& tree = *task->tree;
    if (tree.IsHalted()) return Status::Running;

    Status status = Status::Failure;
    Guarded(*task, [&] {
        if (!task->running) {
            // Set before OnStart, so that a task that throws there is still stopped below and gets
            // its OnEnd.
            task->running = true;
            task->startTime = tree.Clock();
            tree.runningTasks.push_back(task.get());
            task->OnStart();
        }
        // OnStart may itself have halted the tree.
        status = tree.IsHalted() ? Status::Running : task->OnUpdate();
    });
    if (status != Status::Running) Stop();
    return status;
}

void Branch::Stop() {
    if (!IsRunning()) return;
    // Cleared first, so that a Stop reached from within OnEnd returns at once.
    task->running = false;
    std::erase(task->tree->runningTasks, task.get());
    Guarded(*task, [&] { task->OnEnd(); });
}

}  // namespace cinnabar
