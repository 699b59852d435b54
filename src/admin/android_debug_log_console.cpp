/*
 * Collects log messages and serves them as filtered text to read, copy or save. Capture only
 * queues an entry under a mutex, and Update moves the queue into `entries`, which the other
 * methods read without a lock. They therefore have to run on the same thread as Update. A revision
 * number tells readers when the entries have changed.
 */
#include "admin/android_debug_log_console.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

#include "admin/scene_overlay.h"
#include "display/screen.h"
#include "platform/app.h"
#include "platform/dates.h"
#include "platform/files.h"
#include "platform/text.h"

namespace Vyrmane::DebugTools {
namespace {

constexpr int kStackFrames = 16;

/// The callers as program offsets, which addr2line turns into lines.
std::string CaptureStack() {
    std::array<void*, kStackFrames> frames{};
    const int count = backtrace(frames.data(), kStackFrames);
    // backtrace_symbols returns one allocated block holding both the array and its strings, so a
    // single free releases everything. It returns null when memory runs out, and the loop then
    // leaves the stack empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                               std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i)
        stack.append(i > 0 ? "\n" : "").append(names[i]);
    return stack;
}

/// Not the game's clock, which belongs to the main thread.
std::string TimeOfDay() {
    using namespace std::chrono;
    return Dates::FormatLocal(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(),
                              "HH:mm:ss.fff");
}

std::string_view PrefixOf(Log::Level level) {
    return level == Log::Level::Error ? "[E]" : level == Log::Level::Warning ? "[W]" : "[I]";
}

}  // namespace

void AndroidDebugLogConsole::Init() {
    KeptBehaviour<AndroidDebugLogConsole>("DebugLogConsole");
}

AndroidDebugLogConsole::AndroidDebugLogConsole()
    : listener(std::bind_front(&AndroidDebugLogConsole::Capture, this)) {}

void AndroidDebugLogConsole::Awake() {
    // Over the snapshot tool too, so that the open panel is never hidden.
    Scenes::Get().onSceneLoaded.Add(this, [] { AddSceneOverlay("debug/LogConsole", kOverlayOrder + 1); });
}

void AndroidDebugLogConsole::Capture(Log::Level level, std::string_view message) {
    // The entry is built before the lock is taken, so walking the stack and formatting the time do
    // not hold up other threads.
    LogEntry entry{std::string(message), level == Log::Level::Info ? "" : CaptureStack(), level, TimeOfDay()};
    const std::lock_guard lock(pending_mutex);
    pendingLogs.push_back(std::move(entry));
}

void AndroidDebugLogConsole::Update() {
    const std::lock_guard lock(pending_mutex);
    // Counts what arrived and not what is kept, so the revision moves even when the size stays at
    // its limit. With 800 entries and 5 pending, the 5 oldest go and the revision rises by 5.
    // Nothing here may log while the lock is held, since Capture takes the same mutex and it is
    // not recursive.
    revision += std::ssize(pendingLogs);
    std::ranges::move(pendingLogs, std::back_inserter(entries));
    pendingLogs.clear();
    while (entries.size() > MaxEntries)
        entries.pop_front();
}

bool AndroidDebugLogConsole::IsListed(const LogEntry& entry) const {
    const bool shown = entry.type == Log::Level::Error     ? filter.showError
                       : entry.type == Log::Level::Warning ? filter.showWarning
                                                           : filter.showLog;
    // The text is sought in the message and the stack trace, ignoring case, so an entry can match
    // through a trace that is not displayed.
    return shown &&
           (filter.filterText.empty() ||
            Texts::ToLower(entry.message + entry.stackTrace).find(Texts::ToLower(filter.filterText)) !=
                std::string::npos);
}

// Gives one string per listed entry, oldest first. With stack traces on, a string spans several
// lines.
std::vector<std::string> AndroidDebugLogConsole::GetLines() const {
    std::vector<std::string> lines;
    for (const LogEntry& entry : entries) {
        if (!IsListed(entry))
            continue;
        lines.push_back(fmt::format("[{}] {} {}", entry.time, PrefixOf(entry.type), entry.message));
        if (filter.showStackTrace && !entry.stackTrace.empty())
            lines.back() += "\n" + entry.stackTrace;
    }
    return lines;
}

// Built from GetLines, so Copy and Save give out only what the current filter lists.
std::string AndroidDebugLogConsole::GetText() const {
    std::string text;
    for (const std::string& line : GetLines())
        text.append(line).append("\n");
    return text;
}

int AndroidDebugLogConsole::CountErrors() const {
    // Counts every error still kept, whatever the filter hides.
    return static_cast<int>(std::ranges::count(entries, Log::Level::Error, &LogEntry::type));
}

void AndroidDebugLogConsole::Clear() {
    // `pendingLogs` is left alone, so messages captured since the last Update still appear after a
    // clear.
    entries.clear();
    ++revision;
}

void AndroidDebugLogConsole::Copy() const {
    // The text is taken before the message below is logged, so the copy does not contain its own
    // notice.
    Screen::SetClipboard(GetText());
    Log::Info("[DebugLogConsole] 日志已复制到剪贴板");
}

void AndroidDebugLogConsole::Save() const {
    const std::string folder = DataPath("debug_logs");
    const std::string path =
        Files::Join(folder, "debug_" + Dates::FormatLocal(Clock::UtcNow(), "yyyyMMdd_HHmmss") + ".log");
    // `saved` carries the first failure: the file is written only once the folder is there, and
    // the one message below reports either step.
    Result<> saved = Files::CreateDirectory(folder);
    if (saved)
        saved = Files::Write(path, AsBytes(GetText()));
    if (saved)
        Log::Info("[DebugLogConsole] 日志已保存: {}", path);
    else
        Log::Error("[DebugLogConsole] 保存失败: {}", saved.error);
}

}  // namespace Vyrmane::DebugTools
