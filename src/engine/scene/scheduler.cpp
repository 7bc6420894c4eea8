/*
 * Drives coroutines from frame to frame. Adding a routine runs it at once up to its first wait,
 * which leaves its condition in the RunningRoutine; Run then polls these conditions and resumes
 * those that hold. Stopping only sets a flag, and Sweep later frees the coroutine.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/time.h"

#include <cmath>

namespace cinnabar {
namespace {

// Until::await_suspend receives just a coroutine handle and learns from here which routine is
// waiting.
RunningRoutine* resumed = nullptr;

}  // namespace

void Until::await_suspend(std::coroutine_handle<> waiting) {
    // This may be a nested coroutine, so the next Resume enters the innermost one and not the
    // outer routine.
    resumed->waiting = waiting;
    resumed->wakeWhen = std::move(condition);
}

Until NextFrame() {
    return RealSeconds(0);
}

Until Seconds(float gameSeconds) {
    return Until([start = Time::Frame(), end = Time::Deadline(gameSeconds)] {
        return Time::Frame() > start && end.Passed();
    });
}

Until RealSeconds(float seconds) {
    // For 0 seconds the rounding gives 0 and max raises it to 1, hence the next frame.
    const auto frames = std::max<std::int64_t>(1, std::llround(seconds * Time::FRAMES_PER_SECOND));
    return Until([end = Time::Frame() + frames] { return Time::Frame() >= end; });
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->over;
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->over = true;
}

RunningRoutine::RunningRoutine(const Object& owner, Routine started)
    : owner(owner), routine(std::move(started)), waiting(routine.coroutine) {}

void RunningRoutine::Resume() {
    // A routine can start another while it runs. Without restoring the outer one, its next wait
    // would be stored in the wrong routine.
    RunningRoutine* const outer = resumed;
    resumed = this;
    waiting.resume();
    resumed = outer;
    if (!routine.coroutine.done()) return;
    over = true;
    Guarded(*owner, [&] { routine.await_resume(); });
}

void Scheduler::Add(std::shared_ptr<RunningRoutine> routine) {
    routines.push_back(routine);
    routine->Resume();
}

void Scheduler::Run(Phase phase) {
    if (phase != Phase::Routines) return;
    // Routines added during the loop have already run to their first wait, so the fixed count
    // leaves them for the next pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.over) continue;
        try {
            if (routine.wakeWhen()) routine.Resume();
        } catch (const std::exception& error) {
            routine.over = true;
            detail::ReportFailure(*routine.owner, error);
        }
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return routine->over || !routine->owner; });
}

}  // namespace cinnabar
