/*
 * Holds the one running program and its frame loop. `Run` measures the time since the last frame
 * and hands it to `Step`, which moves the clock and then runs scenes, routines and frame events in
 * a fixed order. The destructor ends scenes and routines before the services that they may use.
 */
#include "platform/app.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/task.h"

namespace Vyrmane {
namespace {

App* current_app = nullptr;
// Written by a signal handler, which may touch little more than a lock-free atomic; `Run` reads it
// between frames.
std::atomic<bool> stop_signalled = false;

}  // namespace

App::App(AppOptions options)
    : data_dir(options.data_dir.empty() ? UsualDataDir() : options.data_dir),
      custom_data_dir(!options.data_dir.empty()) {
    if (std::exchange(current_app, this)) {
        Log::Error("Only one App may exist at a time");
        std::abort();
    }
    Clock::Reset(options.manual_clock);
    if (const auto made = Files::CreateDirectory(data_dir); !made)
        Log::Error("Cannot create the data folder {}: {}", data_dir, made.error);
}

App::~App() {
    scenes.Quit();
    Detail::StopEveryRoutine();
    retired.clear();
    while (!cleanups.empty()) {
        const auto cleanup = std::move(cleanups.back());
        // Taken off the list before it runs, so a cleanup may add another, which then runs next.
        // `current_app` stays set until all are done, since they may call `App::Get`.
        cleanups.pop_back();
        cleanup();
    }
    current_app = nullptr;
}

App& App::Get() {
    if (!current_app) {
        Log::Error("No App exists");
        std::abort();
    }
    return *current_app;
}

bool App::Exists() {
    return current_app != nullptr;
}

std::string_view App::GetVersion() {
    return VYRMANE_VERSION;
}

std::string App::UsualDataDir() {
    // A relative or empty path is passed over in favour of `HOME`, and without that the current
    // folder serves.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return Files::Join(xdg, "vyrmane");
    const char* home = std::getenv("HOME");
    return Files::Join(home ? home : ".", ".local/share/vyrmane");
}

void App::Step(double seconds) {
    Clock::Advance(seconds);
    onFrameBegin.Raise();
    scenes.Update();
    Detail::StepRoutines();
    scenes.LateUpdate();
    scenes.EndFrame();
    onFrameEnd.Raise();
    retired.clear();
}

int App::Run() {
    using Steady = std::chrono::steady_clock;
    stop_signalled = false;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stop_signalled = true; });
    // Writing to a closed connection then gives an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    auto last = Steady::now();
    auto due = last;
    while (!quitting && !stop_signalled) {
        const auto now = Steady::now();
        Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // A late frame moves the schedule instead of being made up for with a burst.
        due =
            std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(target_frame_rate, 1),
                     Steady::now());
        // At 60 frames a second, a frame of 5 ms is followed by a sleep of about 11.7 ms; one of
        // 30 ms is already late, so this returns at once.
        std::this_thread::sleep_until(due);
    }
    return exit_code;
}

void App::Quit(int code) {
    quitting = true;
    exit_code = code;
}

std::string AssetPath(std::string_view relative) {
    static const std::string root =
        std::filesystem::weakly_canonical(std::filesystem::path(Files::GetProgramDir()) / "../assets");
    return relative.empty() ? root : Files::Join(root, relative);
}

std::string DataPath(std::string_view relative) {
    return Files::Join(App::Get().GetDataDir(), relative);
}

}  // namespace Vyrmane
