/*
 * Forks a child whose output goes to a file in a temporary folder, from which `Output` reads it.
 * Both constructors end in `Start`, one with a function that replaces the process by a program,
 * the other with the caller's own. `ExitCode` collects the child and remembers the result;
 * `Signal` and the destructor ask it first, so they never signal a process that was already
 * collected.
 */
#include "support/platform/child_process.h"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"

namespace Vyrmane::Testing {

// Binding to port 0 lets the system choose, and `getsockname` tells which it chose. The probe is
// closed before returning, so the port is not reserved: bind it soon.
std::uint16_t FreeUdpPort() {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof address;
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    if (!found)
        throw std::runtime_error("no free port");
    return ntohs(address.sin_port);
}

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
    // Everything is prepared here: after a fork with other threads about, allocating is not safe.
    std::string path = program.starts_with('/') ? program : Files::Join(Files::GetProgramDir(), program);
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Added before the pointers are taken, since growing the vector could move its strings. These
    // entries precede the inherited ones because `getenv` returns the first match.
    environment.push_back("XDG_DATA_HOME=" + folder.Path());
    std::vector<char*> envp;
    envp.reserve(environment.size());
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    for (char** inherited = environ; *inherited; ++inherited)
        envp.push_back(*inherited);
    envp.push_back(nullptr);

    // Returns only on failure, with -1, which the parent sees as exit code 255.
    Start([&] { return execve(path.c_str(), argv.data(), envp.data()); });
}

ChildProcess::ChildProcess(const std::function<int()>& main) {
    Start(main);
}

void ChildProcess::Start(const std::function<int()>& main) {
    const int output =
        open(Files::Join(folder.Path(), "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // Text still buffered here would be copied by the fork and could be written a second time by
    // the child.
    std::fflush(nullptr);
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // Leaves without running the exit handlers and static destructors that the child has
        // copied from the test.
        _exit(main());
    }
    close(output);
    if (pid < 0)
        throw std::runtime_error("cannot start a process");
}

ChildProcess::~ChildProcess() {
    if (!ExitCode()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void ChildProcess::Signal(int signal) {
    if (!ExitCode())
        kill(pid, signal);
}

std::optional<int> ChildProcess::ExitCode() {
    // A child can be waited for only once, so the result is kept. One ended by SIGKILL, signal 9,
    // gives 137.
    if (int status = 0; !exit_code && waitpid(pid, &status, WNOHANG) == pid)
        exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exit_code;
}

std::string ChildProcess::Output() const {
    return Files::Read(Files::Join(folder.Path(), "output")).value.value_or("");
}

}  // namespace Vyrmane::Testing
