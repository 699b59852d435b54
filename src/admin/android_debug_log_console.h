#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/instances.h"
#include "platform/log.h"

namespace Vyrmane::DebugTools {

struct LogEntry {
    std::string message;
    std::string stackTrace;  ///< Of warnings and errors only.
    Log::Level type = Log::Level::Info;
    std::string time;
};

struct LogFilter {
    bool showLog = true;
    bool showWarning = true;
    bool showError = true;
    bool showStackTrace = false;
    std::string filterText;
};

/// The log, for devices that have no terminal: keeps its latest lines and puts a `LogConsolePanel` on every
/// scene.
class AndroidDebugLogConsole : public Behaviour, public Single<AndroidDebugLogConsole> {
public:
    static constexpr size_t MaxEntries = 800;

    /// Starts the console, which then lives as long as the app.
    static void Init();

    AndroidDebugLogConsole();

    std::vector<std::string> GetLines() const;
    int CountErrors() const;
    /// Changes whenever the entries do.
    long GetRevision() const { return revision; }

    void Clear();
    void Copy() const;
    void Save() const;

    // They outlast the panel, which ends with each scene.
    LogFilter filter;
    bool autoScroll = true;

protected:
    void Awake() override;
    void Update() override;

private:
    void Capture(Log::Level level, std::string_view message);
    bool IsListed(const LogEntry& entry) const;
    std::string GetText() const;

    std::deque<LogEntry> entries;
    long revision = 0;
    std::mutex pending_mutex;
    std::vector<LogEntry> pendingLogs;
    Log::Listener listener;  ///< Last, so that it stops before what it writes to is gone.
};

}  // namespace Vyrmane::DebugTools
