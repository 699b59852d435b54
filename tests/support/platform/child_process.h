#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/platform/test_app.h"

namespace Vyrmane::Testing {

/// A UDP port that nothing is bound to at the moment.
std::uint16_t FreeUdpPort();

/// A process of the test's own. It is killed at the end of the scope, and when the test dies.
class ChildProcess {
public:
    /// Starts one of the project's programs. `environment` holds NAME=value entries.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment = {});

    /// Runs `main` in a copy of this process, which must have no app and no other thread yet.
    explicit ChildProcess(const std::function<int()>& main);

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal);

    /// Nothing while it runs; then its exit code, or 128 plus the signal that ended it.
    std::optional<int> ExitCode();

    /// All that it has printed so far.
    std::string Output() const;
    bool HasPrinted(std::string_view text) const { return Output().find(text) != std::string::npos; }

private:
    void Start(const std::function<int()>& main);

    TempDir folder;
    int pid = 0;
    std::optional<int> exit_code;
};

}  // namespace Vyrmane::Testing
