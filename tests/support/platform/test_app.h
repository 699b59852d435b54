#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/task.h"

namespace Vyrmane::Testing {

/// A new empty folder, removed with its contents at the end of the scope.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// Records the log while it lives.
class LogCapture {
public:
    LogCapture();

    bool Contains(std::string_view text) const;
    std::vector<std::string> Lines(Log::Level at_least = Log::Level::Info) const;
    /// The warnings and errors, one a line; empty when all went well.
    std::string Problems() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::Listener listener;
};

/// An app with a manual clock, an empty data folder, no sound device and a recorded log.
class TestApp : public Tracked {
public:
    static constexpr double kFrameSeconds = 0.02;

    TestApp();
    ~TestApp();

    /// Ends the app and starts another on the same data folder.
    void Restart();

    void Step(int frames = 1);
    void Advance(double seconds);

    /// Steps until `done` holds, for at most `seconds` of the manual clock.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30);

    /// For what another thread or process does in its own time: steps until `done` holds, moving the clock
    /// only as fast as real time passes, so that no time-out fires early. Gives up after `real_seconds`.
    bool PollUntil(const std::function<bool()>& done, double real_seconds = 60);

    /// Polls until the task is over and gives its result. A task that never finishes fails the test by
    /// throwing.
    template <class T>
    T Await(Task<T> task) {
        Finish([&] { return !task.IsPending(); }, [&] { return task.IsDone(); });
        return task.await_resume();
    }

    const std::string& DataDir() const { return data_dir.Path(); }

    LogCapture log;

private:
    void Finish(const std::function<bool()>& over, const std::function<bool()>& done);

    TempDir data_dir;
    std::unique_ptr<App> app;
};

}  // namespace Vyrmane::Testing
