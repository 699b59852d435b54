/*
 * Gives a test its temporary folder, a record of the log, and an app whose clock moves only when
 * the test steps it. `Advance` and `StepUntil` run frames of fixed length as fast as they can, for
 * what happens inside the app. `PollUntil` feeds in the real time that has passed, for work done
 * by other threads or processes, and `Finish` builds on it.
 */
#include "support/platform/test_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/clock.h"

namespace Vyrmane::Testing {

// `mkdtemp` writes the name it chose over the six X's, so `path` then holds the real folder.
TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "vyrmane-test-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot create " + path);
}

TempDir::~TempDir() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

LogCapture::LogCapture()
    : listener([this](Log::Level level, std::string_view line) {
          // Lines may be logged from several threads, so `lines` is touched only under the lock.
          // Readers get a copy and search it after the lock is released.
          const std::lock_guard lock(mutex);
          lines.emplace_back(level, line);
      }) {}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(Lines(),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogCapture::Lines(Log::Level at_least) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> result;
    for (const auto& [level, line] : lines) {
        if (level >= at_least)
            result.push_back(line);
    }
    return result;
}

std::string LogCapture::Problems() const {
    std::string problems;
    for (const std::string& line : Lines(Log::Level::Warning))
        problems += line + "\n";
    return problems;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    lines.clear();
}

TestApp::TestApp() {
    // Plays sound to no device, unless the variable is already set outside.
    setenv("ALSOFT_DRIVERS", "null", /*replace=*/0);
    Restart();
}

TestApp::~TestApp() {
    Expire();
}

void TestApp::Restart() {
    // The old app must be gone before the new one is built, as both use the same data folder.
    app.reset();
    app = std::make_unique<App>(AppOptions{.data_dir = data_dir.Path(), .manual_clock = true});
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        app->Step(kFrameSeconds);
}

void TestApp::Advance(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool TestApp::StepUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the deadline and before each step: if it already holds, no
    // frame runs, and the last frame's effect still counts.
    for (const double end = Clock::RealTime() + seconds; !done(); Step()) {
        if (Clock::RealTime() >= end)
            return false;
    }
    return true;
}

bool TestApp::PollUntil(const std::function<bool()>& done, double real_seconds) {
    using Steady = std::chrono::steady_clock;
    const double end = Clock::RealTime() + real_seconds;
    for (auto last = Steady::now(); !done();) {
        if (Clock::RealTime() >= end)
            return false;
        // Leaves the processor to whoever is being waited for.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto now = Steady::now();
        // Each step is as long as the time since the previous measurement, the last step's own
        // work included: 3 ms of work and a 0.2 ms sleep make a step of 3.2 ms. So the app's clock
        // keeps pace with the real one.
        app->Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
    return true;
}

void TestApp::Finish(const std::function<bool()>& over, const std::function<bool()>& done) {
    // `done` is asked only once `over` holds; running out of time and ending without success both
    // throw.
    if (!PollUntil(over) || !done())
        throw std::runtime_error("the awaited task did not finish");
}

}  // namespace Vyrmane::Testing
