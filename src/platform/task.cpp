#include "platform/task.h"

#include "platform/clock.h"

namespace Vyrmane {
namespace {

using Detail::Routine;
using RoutineList = std::vector<std::shared_ptr<Routine>>;

// Frame times are floats, so ten steps of 0.1 s must count as a full second.
constexpr double kTimeToleranceSeconds = 1e-6;

/// Every routine that has waited at least once and is not known to be over, oldest first.
RoutineList& Scheduled() {
    static RoutineList routines;
    return routines;
}

bool IsOver(const std::shared_ptr<Routine>& routine) {
    return routine->status == Routine::Status::Done || routine->status == Routine::Status::Stopped;
}

void StopWaiters(Routine& routine) {
    for (const auto& waiter : std::exchange(routine.waiters, {}))
        waiter->Stop();
}

}  // namespace

void Tracked::StopAllRoutines() const {
    // By index: stopping runs destructors, which may start or stop other routines.
    for (size_t i = 0; i < Scheduled().size(); ++i) {
        if (Scheduled()[i]->owner_alive == alive)
            Scheduled()[i]->Stop();
    }
}

void Tracked::Expire() {
    if (!std::exchange(*alive, false))
        return;
    // When nothing else holds the flag there is no routine to look for, which also lets a worker thread
    // destroy objects of its own.
    if (alive.use_count() > 1)
        StopAllRoutines();
}

namespace Detail {

void Routine::Suspend(std::function<bool()> condition) {
    const auto self = shared_from_this();
    const bool stop = status == Status::Stopped || (owner_alive && !*owner_alive);
    status = Status::Suspended;
    if (stop) {
        Stop();
        return;
    }
    is_ready = std::move(condition);
    suspended_in_frame = Clock::FrameCount();
    if (!std::exchange(scheduled, true))
        Scheduled().push_back(self);
}

void Routine::SuspendUntilDone(Routine& awaited) {
    if (awaited.status == Status::Stopped)
        status = Status::Stopped;
    else
        awaited.waiters.push_back(shared_from_this());
    Suspend(nullptr);
}

void Routine::Resume() {
    if (status != Status::Suspended)
        return;
    const auto self = shared_from_this();
    is_ready = nullptr;
    status = Status::Running;
    frame.resume();
    if (status == Status::Done) {
        for (const auto& waiter : std::exchange(waiters, {}))
            waiter->Resume();
    }
}

void Routine::Finish() {
    if (status == Status::Running)
        status = Status::Done;
}

void Routine::Stop() {
    const auto self = shared_from_this();
    if (IsOver(self))
        return;
    // A running routine cannot be destroyed under its own feet: it ends at its next wait.
    if (std::exchange(status, Status::Stopped) == Status::Suspended) {
        is_ready = nullptr;
        frame.destroy();
    }
    StopWaiters(*this);
}

void StepRoutines() {
    const size_t count = Scheduled().size();
    for (size_t i = 0; i < count; ++i) {
        const auto routine = Scheduled()[i];
        if (routine->is_ready && routine->suspended_in_frame != Clock::FrameCount() && routine->is_ready())
            routine->Resume();
    }
    std::erase_if(Scheduled(), IsOver);
}

void StopEveryRoutine() {
    while (!Scheduled().empty()) {
        for (const auto& routine : std::exchange(Scheduled(), {}))
            routine->Stop();
    }
}

}  // namespace Detail

Until NextFrame() {
    return Until([] { return true; });
}

Until Seconds(double seconds) {
    return Until([end = Clock::Time() + seconds - kTimeToleranceSeconds] { return Clock::Time() >= end; });
}

Until RealSeconds(double seconds) {
    return Until(
        [end = Clock::RealTime() + seconds - kTimeToleranceSeconds] { return Clock::RealTime() >= end; });
}

}  // namespace Vyrmane
