#pragma once

#include "support/platform/test_app.h"

namespace Vyrmane::Testing {

/// As `TestApp::PollUntil`, but skips the web client's first few 200 ms waits rather than sitting through
/// them. The clock runs ahead by less than 2 s, so no time-out fires early on a slow machine.
inline bool PollForReply(TestApp& app, const std::function<bool()>& done) {
    constexpr double kClientPollSeconds = 0.2;
    for (double wait = 0.001; wait < kClientPollSeconds && !app.PollUntil(done, wait); wait *= 2)
        App::Get().Step(kClientPollSeconds);
    return app.PollUntil(done);
}

/// As `TestApp::Await`, for a task that waits for the backend.
template <class T>
T AwaitReply(TestApp& app, Task<T> task) {
    PollForReply(app, [&] { return !task.IsPending(); });
    return app.Await(task);
}

}  // namespace Vyrmane::Testing
