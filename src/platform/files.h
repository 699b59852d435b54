#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/result.h"

/// The file system. Paths are UTF-8 strings.
namespace Vyrmane::Files {

enum class Access { Usual, OwnerOnly };

std::string Join(std::string_view folder, std::string_view name);

/// The folder of the running program.
std::string GetProgramDir();

/// Whether `name` names an entry of a folder: not blank, no separator or NUL, neither "." nor "..".
bool IsValidName(std::string_view name);

/// Whether `path` is a file.
bool Exists(const std::string& path);

/// The names of a folder's entries, sorted; none for a missing folder.
std::vector<std::string> List(const std::string& folder);

Result<std::string> Read(const std::string& path);

/// Replaces the file in one step, through a synced temporary file: a failure or a crash leaves the old one
/// whole, and the next write to the folder clears away what a crash left.
Result<> Write(const std::string& path, ByteView bytes, Access access = Access::Usual);

/// Creates the folder and those above it.
Result<> CreateDirectory(const std::string& path);

/// Succeeds too when there is no such file.
Result<> Delete(const std::string& path);

/// Renames a damaged file to a free name ending in ".damaged", so that nothing overwrites it. Gives the new
/// path.
Result<std::string> SetAside(const std::string& path);

}  // namespace Vyrmane::Files
