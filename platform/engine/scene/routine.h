#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace romp {

class Component;

/// Suspends a routine for this much frame time, and at least until the next frame.
struct Seconds {
    explicit Seconds(double duration) : Duration(duration) {}
    double Duration;
};

/// Suspends a routine until the next frame.
inline Seconds NextFrame() { return Seconds{0}; }

/// A function that runs across frames; Component::StartRoutine runs it. It must take its arguments by
/// value, and must not be a lambda with captures, since both would be gone after its first wait.
///
///     Routine Door::OpenBriefly() {
///         Open();
///         co_await Seconds(2);
///         while (IsBlocked()) co_await NextFrame();
///         Close();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double Wait = 0;  ///< Seconds asked for by the last co_await.
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Seconds seconds) {
            Wait = seconds.Duration;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : body(std::exchange(other.body, {})) {}
    ~Routine() {
        if (body) body.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> body) : body(body) {}

    std::coroutine_handle<promise_type> body;
};

struct RunningRoutine;

/// Refers to a started routine or timer. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// Safe at any time, also from inside the routine, which then ends at its next wait.
    void Stop();

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> routine;
};

/// Resumes the routines of one engine, in the order in which they were started.
class RoutineScheduler {
public:
    /// Runs `routine` up to its first wait. It lives no longer than `owner`.
    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeDue();

    /// Frees the routines that have ended or whose owner is being destroyed.
    void Sweep();

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace romp
