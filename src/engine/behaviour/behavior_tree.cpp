/*
 * Runs behaviour trees: a service keeps a list of the enabled ones and ticks them in two phases,
 * while each component builds its own tasks and variables on loading. Restarts and pauses are not
 * carried out where they are asked for. They are noted in flags and applied by `Settle` once no
 * task is in the middle of a call, which `isBusy` tells.
 */
#include "engine/behaviour/behavior_tree.h"

#include "engine/behaviour/standard_tasks.h"
#include "engine/behaviour/tree_builder.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

#include <fmt/core.h>

namespace cinnabar {

/// Ticks the running trees.
class BehaviorTrees : public Service<BehaviorTrees> {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Trees && phase != Phase::Fixed) return;
        // While game time stands still nothing is ticked, and the list is not tidied either.
        if (Time::Delta() <= 0) return;
        // The count is taken beforehand, so a tree that a task enables waits for the next run.
        // Going by index stays valid when that addition moves the list's storage.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            BehaviorTree* tree = list[i].Get();
            if (!tree || !tree->IsRunning() || !tree->hasStarted) continue;
            // While this is set, `Settle` returns at once, so a task that restarts or disables its
            // own tree does not have the running tasks pulled away beneath it. The call after the
            // tick catches up.
            tree->isBusy = true;
            if (phase == Phase::Trees) {
                tree->Tick();
            } else {
                tree->FixedTick();
            }
            tree->isBusy = false;
            tree->Settle();
        }
        // The assignment is intended: a tree dropped because it no longer runs gets `isListed`
        // cleared, so that `OnEnable` can list it again.
        std::erase_if(list, [](const auto& tree) { return !tree || !(tree->isListed = tree->IsRunning()); });
    }

    std::vector<Ref<BehaviorTree>> list;
};

void TreeSource::ReadFrom(const Value& value, const ReadContext&) {
    value.AllowOnly({"variables", "root"});
    if (const Value* given = value.Find("variables")) variables = *given;
    root = value["root"];
}

void BehaviorTree::Describe(Type<BehaviorTree>& type) {
    type.Field("tree", &BehaviorTree::source)
        .Field("variables", &BehaviorTree::overrides)
        .Method("Restart", &BehaviorTree::Restart);
}

void BehaviorTree::OnLoaded() {
    if (!source) throw ContentError("expected a tree");
    TreeBuilder builder(*this);
    builder.Build(*source, root);
    for (const auto& [name, value] : overrides.AsMap()) {
        // Checked after the build, when the variables are in place, so a misspelt name fails
        // instead of being ignored.
        if (!Has(name)) value.Fail(fmt::format("the tree has no variable '{}'", name));
    }
}

void BehaviorTree::OnEnable() {
    // A tree disabled and enabled again between two tidyings is still listed; a second entry would
    // tick it twice a frame.
    if (!isListed) {
        isListed = true;
        BehaviorTrees::Get().list.emplace_back(this);
    }
    Settle();
}

void BehaviorTree::Start() {
    hasStarted = true;
}

void BehaviorTree::OnDisable() {
    // If the object is still active, only the component was switched off, and the tasks are paused
    // in place. Otherwise they are ended.
    if (Owner().IsActive()) {
        Settle();
    } else {
        Restart();
    }
}

void BehaviorTree::OnDestroy() {
    Restart();
}

void BehaviorTree::Restart() {
    // The flag goes first: during a task's call `Settle` does nothing, and the flag keeps the
    // request until the tick is over.
    restartDue = true;
    Settle();
}

std::string BehaviorTree::RunningTask() const {
    std::string text;
    for (const Task* task : runningTasks) text += (text.empty() ? "" : " > ") + task->label;
    return text;
}

const std::shared_ptr<TreeValue>& BehaviorTree::Lookup(std::string_view name) const {
    const auto found = variables.find(name);
    if (found == variables.end()) throw ContentError(fmt::format("{} has no variable '{}'", Path(), name));
    return found->second;
}

void BehaviorTree::Tick() {
    clock += Time::Delta();
    root.Tick();
}

void BehaviorTree::FixedTick() {
    for (Task* task : runningTasks) {
        // Asked before each task, since an earlier one may have restarted or disabled the tree;
        // the rest are then skipped.
        if (!IsHalted()) Guarded(*task, [&] { task->OnFixedUpdate(); });
    }
}

// `isPaused` should be the opposite of `IsRunning()`, so equal values mean that a change is due.
// After disabling both are false: the flag turns true and the tasks are told. A due restart goes
// first, so tasks about to end are not paused beforehand, and the loop repeats until nothing new
// is asked for.
void BehaviorTree::Settle() {
    if (isBusy) return;
    isBusy = true;
    // The tasks that are told may themselves disable or restart the tree.
    while (restartDue || isPaused == IsRunning()) {
        if (restartDue) {
            restartDue = false;
            root.Stop();
        } else {
            isPaused = !isPaused;
            for (Task* task : runningTasks) Guarded(*task, [&] { task->OnPause(isPaused); });
        }
    }
    isBusy = false;
}

void RegisterBehaviour(Registry& registry) {
    registry.AddSystem<BehaviorTrees>()
        .AddAsset<TreeSource>("BehaviorTree")
        .Add<BehaviorTree>("BehaviorTree");
    RegisterComposites(registry);
    RegisterDecorators(registry);
    RegisterActions(registry);
}

}  // namespace cinnabar
