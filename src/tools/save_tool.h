#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf.h"

/// Records as MS-NRBF files in the app's data folder. An invalid name is refused silently; any other failure
/// is logged.
namespace Vyrmane::SaveTool {

bool IsValidFilename(const std::string& name);
bool DoesFileExist(const std::string& name);
void DeleteFile(const std::string& name);

/// The names of the data folder's entries that end with `extension`.
std::vector<std::string> GetAllSave(const std::string& extension = "");

bool SaveBytes(const std::string& name, ByteView bytes);
std::optional<std::string> LoadBytes(const std::string& name);
void ReportLoadFailure(const std::string& error);

/// Says whether the file was written. When it was not, the old one is still whole.
template <Record T>
bool SaveFile(const std::string& name, const T& record) {
    return SaveBytes(name, Nrbf::Encode(record));
}

template <Record T>
std::optional<T> LoadFile(const std::string& name) {
    std::optional<T> record;
    if (const auto bytes = LoadBytes(name)) {
        if (const Result<> decoded = Nrbf::Decode(AsBytes(*bytes), record.emplace()); !decoded) {
            ReportLoadFailure(decoded.error);
            record.reset();
        }
    }
    return record;
}

}  // namespace Vyrmane::SaveTool
