#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The log. Any thread may write to it.
namespace Vyrmane::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Lets a line through at most once in `seconds` of real time, for what a peer can cause as often as it
/// likes. For one thread.
class Throttle {
public:
    explicit Throttle(double seconds) : seconds(seconds) {}

    /// Whether a line may be written now; if so, the next waits its turn.
    bool Due();

private:
    double seconds;
    std::optional<double> last;
};

/// Whether lines go to the standard error stream; listeners hear them either way.
void SetConsoleEnabled(bool enabled);

/// Hears every line while it lives, on the thread that wrote it, one line at a time. It must not log.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback callback;
};

}  // namespace Vyrmane::Log
