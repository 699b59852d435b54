#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace Vyrmane {

template <class T = void>
class Task;

namespace Detail {

/// What a coroutine shares with its `Task` objects and with the scheduler.
struct Routine : std::enable_shared_from_this<Routine> {
    enum class Status { Running, Suspended, Done, Stopped };

    Status status = Status::Running;
    std::coroutine_handle<> frame;
    std::shared_ptr<const bool> owner_alive;  ///< Null for a routine without an owner.
    std::function<bool()> is_ready;           ///< Polled once a frame while the routine waits for it.
    std::vector<std::shared_ptr<Routine>> waiters;
    long suspended_in_frame = 0;
    bool scheduled = false;

    /// Parks the routine, or ends it when it was stopped while it ran. The frame may be gone on return.
    void Suspend(std::function<bool()> condition);
    void SuspendUntilDone(Routine& awaited);
    void Resume();
    void Finish();
    void Stop();
};

template <class T>
struct RoutineWithResult : Routine {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
};

template <class T>
struct PromiseBase {
    std::shared_ptr<RoutineWithResult<T>> routine = std::make_shared<RoutineWithResult<T>>();

    void return_value(T value) { routine->result = std::move(value); }
};

template <>
struct PromiseBase<void> {
    std::shared_ptr<RoutineWithResult<void>> routine = std::make_shared<RoutineWithResult<void>>();

    void return_void() { routine->result = true; }
};

template <class T>
struct Promise : PromiseBase<T> {
    Promise() = default;

    template <class First, class... Rest>
    explicit Promise(const First& first, const Rest&...) {
        if constexpr (std::is_base_of_v<Tracked, First>)
            this->routine->owner_alive = first.LifeFlag();
    }

    Task<T> get_return_object() {
        this->routine->frame = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(this->routine);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        this->routine->Finish();
        return {};
    }
    [[noreturn]] void unhandled_exception() { std::terminate(); }
};

/// Resumes every routine whose wait is over. Called once a frame.
void StepRoutines();
void StopEveryRoutine();

}  // namespace Detail

/// A coroutine of the main thread. It starts at once and goes on whether or not its `Task` is kept.
///
/// Its owner is the object it is a member function of, or its first parameter, when that is a `Tracked`. It
/// never resumes after its owner has ended, and a routine that awaits a stopped one is stopped with it. The
/// reverse does not hold: a request goes on when the screen that awaited it is gone.
///
/// Take every other parameter by value, and do not make a capturing lambda a coroutine: references and
/// captures die at the first wait.
template <class T>
class Task {
public:
    using promise_type = Detail::Promise<T>;

    Task() = default;

    bool IsDone() const { return routine && routine->status == Status::Done; }
    bool IsPending() const {
        return routine && (routine->status == Status::Running || routine->status == Status::Suspended);
    }

    /// The value returned. The task must be done.
    auto& Result() const
        requires(!std::is_void_v<T>)
    {
        return routine->result.value();
    }

    void Stop() const {
        if (routine)
            routine->Stop();
    }

    bool await_ready() const { return IsDone(); }

    template <class Promise>
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().routine->SuspendUntilDone(*routine);
    }

    T await_resume() const {
        if constexpr (std::is_copy_constructible_v<T>)
            return Result();
        else if constexpr (!std::is_void_v<T>)
            return std::move(Result());
    }

private:
    friend promise_type;
    using Status = Detail::Routine::Status;

    explicit Task(std::shared_ptr<Detail::RoutineWithResult<T>> routine) : routine(std::move(routine)) {}

    std::shared_ptr<Detail::RoutineWithResult<T>> routine;
};

/// `co_await Until(condition)` resumes in the first later frame in which the condition holds.
class [[nodiscard]] Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return false; }

    // Not inlined, so that none of its locals lives in a frame that Suspend may destroy.
    template <class Promise>
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().routine->Suspend(std::move(condition));
    }

    void await_resume() const {}

private:
    std::function<bool()> condition;
};

Until NextFrame();

/// Waits in game time, which a stalled frame advances only a little.
Until Seconds(double seconds);

/// Waits in wall-clock time.
Until RealSeconds(double seconds);

}  // namespace Vyrmane
