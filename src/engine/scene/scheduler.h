#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/system.h"

#include <string>
#include <vector>

namespace cinnabar {

/// A started routine and what it waits for.
struct RunningRoutine {
    RunningRoutine(const Object& owner, Routine routine);
    /// Runs on to the next wait or to the end.
    void Resume();

    Ref<const Object> owner;
    Routine routine;
    std::coroutine_handle<> waiting;
    std::function<bool()> wakeWhen;
    /// The method's name, when this is a call scheduled by name.
    std::string scheduledCall;
    bool over = false;
};

/// Resumes routines in the order in which they were started. Components reach it through `StartRoutine`.
class Scheduler : public Service<Scheduler> {
public:
    void Add(std::shared_ptr<RunningRoutine> routine);
    void Run(Phase phase) override;
    /// Frees the routines that are over, while their owners are still in memory.
    void Sweep();
    void Clear() { routines.clear(); }

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace cinnabar
