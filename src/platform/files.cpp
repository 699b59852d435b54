#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/text.h"

namespace Vyrmane::Files {
namespace {

namespace fs = std::filesystem;

/// Followed by the id of the thread that writes the file.
constexpr std::string_view kTemporaryPrefix = ".writing-";

class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }

    const int fd;
};

Failure LastError() {
    return {std::generic_category().message(errno)};
}

Result<> Check(const std::error_code& error) {
    return error ? Failure{error.message()} : Result<>();
}

Result<> WriteAndSync(const std::string& path, ByteView bytes, Access access) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666);
    if (file.fd < 0)
        return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file.fd, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(written);
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(file.fd) == 0 ? Result<>() : LastError();
}

/// A writer that is killed leaves its temporary file behind.
void RemoveAbandonedFiles(const std::string& folder) {
    for (const std::string& name : List(folder)) {
        if (!name.starts_with(kTemporaryPrefix))
            continue;
        pid_t writer = 0;
        const char* end = name.data() + name.size();
        const bool numbered = std::from_chars(name.data() + kTemporaryPrefix.size(), end, writer).ptr == end;
        if (numbered && writer > 0 && kill(writer, 0) != 0 && errno == ESRCH)
            unlink(Join(folder, name).c_str());
    }
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string GetProgramDir() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool IsValidName(std::string_view name) {
    return !Texts::IsBlank(name) && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

Result<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.fd < 0)
        return LastError();
    std::string contents;
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(file.fd, chunk.data(), chunk.size())) {
        if (count > 0)
            contents.append(chunk.data(), count);
        else if (errno != EINTR)
            return LastError();
    }
    return contents;
}

Result<> Write(const std::string& path, ByteView bytes, Access access) {
    const std::string folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : ".";
    RemoveAbandonedFiles(folder);
    const std::string temporary = Join(folder, fmt::format("{}{}", kTemporaryPrefix, gettid()));
    unlink(temporary.c_str());
    Result<> result = WriteAndSync(temporary, bytes, access);
    if (result && std::rename(temporary.c_str(), path.c_str()) != 0)
        result = LastError();
    if (!result)
        unlink(temporary.c_str());
    else if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); directory.fd >= 0)
        fsync(directory.fd);
    return result;
}

Result<> CreateDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return Check(error);
}

Result<> Delete(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT ? Result<>() : LastError();
}

Result<std::string> SetAside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int copy = 2; Exists(target); ++copy)
        target = fmt::format("{}.{}.damaged", path, copy);
    if (std::rename(path.c_str(), target.c_str()) != 0)
        return LastError();
    return target;
}

}  // namespace Vyrmane::Files
