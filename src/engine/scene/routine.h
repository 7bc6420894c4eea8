#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace cinnabar {

struct RunningRoutine;

/// A timed routine: a coroutine that waits with `co_await`. It runs when a component starts it, or when
/// another routine awaits it. Take parameters by value, keep objects across waits as `Ref`s, and never make
/// a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine(other.coroutine) { other.coroutine = {}; }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return coroutine.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
    }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// `co_await Until([this] { return ready; })` goes on at once if that holds, else tests it once a frame.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// These three always wait for a later frame, also for no time at all.
Until NextFrame();
Until Seconds(float gameSeconds);
Until RealSeconds(float seconds);

/// Lets a routine be stopped from outside; dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace cinnabar
