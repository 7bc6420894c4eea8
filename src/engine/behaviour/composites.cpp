/*
 * Supplies the tasks that run a list of other tasks: in order, side by side or by lot. The
 * composites work through Branch::Tick, which starts a task, updates it and ends it when it has
 * finished, so they decide just which branch is ticked and what its status means. A branch still
 * running when its composite ends is stopped by the OnEnd they share. RegisterComposites makes the
 * four concrete types known under the names that content uses.
 */
#include "engine/base/random.h"
#include "engine/behaviour/standard_tasks.h"
#include "engine/behaviour/task.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {
namespace {

class CompositeTask : public Task {
public:
    static void Describe(Type<CompositeTask>& type) { type.Field("do", &CompositeTask::branches); }
    void OnLoaded() override {
        // Later code relies on this: SequenceTask::CanStart calls front(), which is undefined on
        // an empty vector.
        if (branches.empty()) throw ContentError("expected a list of tasks");
    }
    void OnEnd() override {
        // Stop does nothing for a branch that is not running, so all can be told without tracking
        // which were started.
        for (Branch& branch : branches) branch.Stop();
    }

protected:
    std::vector<Branch> branches;
};

/// Goes from branch to branch for as long as they end with `GO_ON`.
template <Status GO_ON>
class InOrderTask : public CompositeTask {
public:
    void OnStart() override { current = 0; }
    Status OnUpdate() override {
        for (; current < branches.size(); ++current) {
            // A finished branch hands over to the next within the same frame. With `current` kept
            // between updates, a running branch is resumed without ticking the earlier ones again.
            if (const Status status = branches[current].Tick(); status != GO_ON) return status;
        }
        return GO_ON;
    }

protected:
    std::size_t current = 0;
};

// Interrupts stays false as in Task, so a `When` inside a sequence does not take over from later
// branches of a selector above.
class SequenceTask : public InOrderTask<Status::Success> {
public:
    static void Describe(Type<SequenceTask>& type) { type.Base<CompositeTask>(); }
    // The first branch alone is asked, since what the later ones need may be brought about by
    // those before them.
    bool CanStart() override { return branches.front().CanStart(); }
};

class SelectorTask : public InOrderTask<Status::Failure> {
public:
    static void Describe(Type<SelectorTask>& type) { type.Base<CompositeTask>(); }
    Status OnUpdate() override {
        for (std::size_t earlier = 0; earlier < current; ++earlier) {
            // The first willing branch wins: with `current` 2 and branch 0 interrupting, `current`
            // becomes 0 and the loop ends. The update below then ticks from branch 0, and should
            // that fail, it moves on and may start the stopped branch afresh.
            if (branches[earlier].Interrupts()) {
                const std::size_t interrupted = current;
                current = earlier;
                branches[interrupted].Stop();
            }
        }
        return InOrderTask::OnUpdate();
    }
    bool CanStart() override { return std::ranges::any_of(branches, &Branch::CanStart); }
    bool Interrupts() override { return std::ranges::any_of(branches, &Branch::Interrupts); }
};

/// Fails with the first branch that fails; succeeds when all have, or with `any` when one has.
class ParallelTask : public CompositeTask {
public:
    static void Describe(Type<ParallelTask>& type) {
        type.Base<CompositeTask>().Field("any", &ParallelTask::any);
    }
    void OnStart() override { done.assign(branches.size(), false); }
    Status OnUpdate() override {
        for (std::size_t i = 0; i < branches.size(); ++i) {
            // Ticking a branch that has succeeded would start it again.
            if (done[i]) continue;
            const Status status = branches[i].Tick();
            done[i] = status == Status::Success;
            if (status == Status::Failure) return status;
            if (any && done[i]) return status;
        }
        return RunningUntil(std::ranges::count(done, false) == 0);
    }

private:
    bool any = false;
    std::vector<bool> done;
};

/// Draws one of the branches that can start, and ends as that does.
class RandomChoiceTask : public CompositeTask {
public:
    static void Describe(Type<RandomChoiceTask>& type) {
        type.Base<CompositeTask>().Field("weights", &RandomChoiceTask::weights);
    }
    void OnLoaded() override {
        CompositeTask::OnLoaded();
        if (weights.empty()) weights.assign(branches.size(), Shared<float>(1));
        if (weights.size() != branches.size()) throw ContentError("expected one weight for each task");
    }
    void OnStart() override {
        chosen = nullptr;
        float total = 0;
        for (std::size_t i = 0; i < branches.size(); ++i) {
            // Read at each start, because a weight may be bound to a variable that has changed
            // since.
            const float weight = weights[i].Get();
            if (weight <= 0 || !branches[i].CanStart()) continue;
            // Taking over with its share of the weight so far leaves each branch its share of the whole.
            total += weight;
            // With weights 1, 2 and 1 the first is taken outright, the second replaces it with
            // chance 2/3 and the third with 1/4, which leaves 1/4, 1/2 and 1/4.
            if (!chosen || Random().Chance(weight / total)) chosen = &branches[i];
        }
    }
    Status OnUpdate() override { return chosen ? chosen->Tick() : Status::Failure; }
    bool CanStart() override { return std::ranges::any_of(branches, &Branch::CanStart); }

private:
    std::vector<Shared<float>> weights;
    Branch* chosen = nullptr;
};

}  // namespace

void RegisterComposites(Registry& registry) {
    registry.Add<SequenceTask>("Sequence")
        .Add<SelectorTask>("Selector")
        .Add<ParallelTask>("Parallel")
        .Add<RandomChoiceTask>("RandomChoice");
}

}  // namespace cinnabar
