/*
 * Sends a line to the console, if enabled, and to the registered listeners, under one mutex that
 * also guards the listener list and the console switch. That state is made on first use, so
 * logging works even while other statics are being initialised.
 */
#include "platform/log.h"

#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/clock.h"

namespace Vyrmane::Log {
namespace {

struct State {
    State() { console.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    spdlog::logger console{"vyrmane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    bool console_enabled = true;
    std::vector<const Listener::Callback*> listeners;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& state = GetState();
    // Held while the listeners run, so one that logs would wait for itself.
    const std::lock_guard lock(state.mutex);
    if (state.console_enabled)
        state.console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    for (const auto* listener : state.listeners)
        (*listener)(level, message);
}

bool Throttle::Due() {
    const double now = Clock::RealTime();
    // The first call passes. With 5 seconds, a line at 10 lets the next through at 15; a refusal
    // at 12 does not move `last`.
    if (last && now - *last < seconds)
        return false;
    last = now;
    return true;
}

void SetConsoleEnabled(bool enabled) {
    const std::lock_guard lock(GetState().mutex);
    GetState().console_enabled = enabled;
}

Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock(GetState().mutex);
    GetState().listeners.push_back(&this->callback);
}

Listener::~Listener() {
    // Waits for a Write in progress, so the callback is not called once it is destroyed.
    const std::lock_guard lock(GetState().mutex);
    std::erase(GetState().listeners, &callback);
}

}  // namespace Vyrmane::Log
