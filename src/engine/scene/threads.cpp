/*
 * Runs jobs on worker threads and brings their results to the main thread in the Handover phase.
 * There Run first joins the finished jobs and then runs the posted work. Workers share only the
 * mutex-guarded queue and the atomic `finished` with this code.
 */
#include "engine/scene/threads.h"

#include "engine/base/log.h"
#include "engine/scene/host.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace cinnabar {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    bool closed = false;

    // Emptying and closing happen under one lock, so no post slips in between. The work runs after
    // the lock is released and may therefore post again; that waits for the next Take.
    std::vector<std::function<void()>> Take(bool close) {
        const std::scoped_lock lock(mutex);
        closed = close;
        std::vector<std::function<void()>> taken = std::move(work);
        work.clear();
        return taken;
    }
};

struct Job::State {
    std::thread thread;
    std::atomic<bool> finished = false;
    /// Only changes between frames, so a job is never seen to end in the frame that launched it.
    bool joined = false;

    // Must be called once per job, since joining a thread twice throws. The join also makes all
    // that the worker wrote visible here.
    void Join() {
        thread.join();
        joined = true;
    }
};

void Mailbox::Post(std::function<void()> work) const {
    if (!queue) return;
    const std::scoped_lock lock(queue->mutex);
    if (!queue->closed) queue->work.push_back(std::move(work));
}

bool Job::IsDone() const {
    return !state || state->joined;
}

Threads::Threads() {
    mailbox.queue = std::make_shared<Mailbox::Queue>();
}

Threads::~Threads() {
    // The mailbox closes before the wait, so what the last jobs still post is dropped.
    mailbox.queue->Take(true);
    Join();
}

Job Threads::Launch(std::function<void()> work) {
    Job job;
    job.state = std::make_shared<Job::State>();
    // The reference to `finished` stays valid because `jobs` holds the state until the thread is
    // joined.
    job.state->thread = std::thread([work = std::move(work), &finished = job.state->finished] {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("{} (on a worker thread)", error.what());
        }
        // Also reached after a caught exception, so a job that failed counts as done too.
        finished = true;
    });
    return jobs.emplace_back(job);
}

void Threads::Join() {
    const auto joined = std::move(jobs);
    jobs.clear();
    for (const Job& job : joined) job.state->Join();
}

void Threads::Run(Phase phase) {
    if (phase != Phase::Handover) return;
    for (const Job& job : jobs) {
        if (job.state->finished || Host().lockstep) job.state->Join();
    }
    std::erase_if(jobs, [](const Job& job) { return job.IsDone(); });
    for (const auto& work : mailbox.queue->Take(false)) Guarded(*this, work);
}

}  // namespace cinnabar
