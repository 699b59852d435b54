/*
 * Keeps records in the data folder by name. SaveFile and LoadFile encode and decode around
 * SaveBytes and LoadBytes, which check the name before DataPath turns it into a path. A failed
 * read and a failed decode both end in ReportLoadFailure.
 */
#include "tools/save_tool.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/log.h"

namespace Vyrmane::SaveTool {

bool IsValidFilename(const std::string& name) {
    return Files::IsValidName(name);
}

bool DoesFileExist(const std::string& name) {
    return IsValidFilename(name) && Files::Exists(DataPath(name));
}

void DeleteFile(const std::string& name) {
    // A file that is not there counts as already deleted, so no warning is logged.
    if (!DoesFileExist(name))
        return;
    if (const auto deleted = Files::Delete(DataPath(name)); !deleted)
        Log::Warning("Cannot delete {}: {}", name, deleted.error);
}

std::vector<std::string> GetAllSave(const std::string& extension) {
    std::vector<std::string> names = Files::List(App::Get().GetDataDir());
    // A plain suffix test: "sav" also keeps "mysav", so pass the dot with the extension.
    std::erase_if(names, [&](const std::string& name) { return !name.ends_with(extension); });
    return names;
}

bool SaveBytes(const std::string& name, ByteView bytes) {
    if (!IsValidFilename(name))
        return false;
    const auto written = Files::Write(DataPath(name), bytes);
    if (!written)
        Log::Info("Error Saving Data {}", written.error);
    return written.ok;
}

std::optional<std::string> LoadBytes(const std::string& name) {
    // A missing file gives nullopt without a log entry.
    if (!DoesFileExist(name))
        return std::nullopt;
    auto bytes = Files::Read(DataPath(name));
    if (!bytes)
        ReportLoadFailure(bytes.error);
    return std::move(bytes.value);
}

void ReportLoadFailure(const std::string& error) {
    Log::Info("Error Loading Data {}", error);
}

}  // namespace Vyrmane::SaveTool
