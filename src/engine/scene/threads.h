#pragma once

#include "engine/scene/system.h"

#include <functional>
#include <memory>
#include <vector>

namespace cinnabar {

/// Lets any thread hand work to the main thread. Copies may outlive the world; what they post then is
/// dropped.
class Mailbox {
public:
    /// `work` runs early in a coming frame, in the order of posting.
    void Post(std::function<void()> work) const;

private:
    friend class Threads;
    struct Queue;
    std::shared_ptr<Queue> queue;
};

/// Work on another thread.
class Job {
public:
    /// Once this is true, the main thread may read what the work wrote.
    bool IsDone() const;

private:
    friend class Threads;
    struct State;
    std::shared_ptr<State> state;
};

/// The world's other threads. They must touch no object and no `Ref`.
class Threads : public Service<Threads> {
public:
    Threads();
    ~Threads() override;

    Mailbox MainThread() const { return mailbox; }
    /// Runs `work` on a thread of its own, which the world waits for before it ends.
    Job Launch(std::function<void()> work);
    /// Waits for every job.
    void Join();
    void Run(Phase phase) override;

private:
    Mailbox mailbox;
    std::vector<Job> jobs;
};

}  // namespace cinnabar
