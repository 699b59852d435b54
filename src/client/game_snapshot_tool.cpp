/*
 * Saves the running match to a file together with a label, its scene and the time, and lists and
 * loads such files. Loading only returns the snapshot and leaves the running match alone. The name
 * of a file to load later is kept in one shared service until it is replaced or cleared.
 */
#include "client/game_snapshot_tool.h"

#include <algorithm>

#include "client/game_client.h"
#include "platform/app.h"
#include "platform/dates.h"
#include "platform/text.h"
#include "tools/save_tool.h"
#include "tools/scene_nav.h"

namespace Vyrmane::GameSnapshotTool {
namespace {

struct PendingLoad {
    std::string filename;
};

}  // namespace

// Returns the file's name, or nothing when there is no match state or the file could not be
// written.
std::optional<std::string> SaveCurrent(const std::string& label) {
    const auto* client = Client::GameClient::Get();
    if (!client || !client->GetGameData())
        return std::nullopt;
    const GameSnapshot snapshot{
        .created_utc = Dates::FormatUtc(Clock::UtcNow(), "yyyy-MM-dd HH:mm:ss"),
        .label = Texts::IsBlank(label) ? "snapshot" : Texts::Trim(label),
        .scene = SceneNav::GetCurrentScene(),
        .game = Game::CloneNew(*client->GetGameData()),
    };
    // The name tells when the file was written, which is after the state was taken.
    const std::string filename =
        "snapshot_" + Dates::FormatUtc(Clock::UtcNow(), "yyyyMMdd_HHmmss_fff").append(FileExtension);
    return SaveTool::SaveFile(filename, snapshot) ? std::optional(filename) : std::nullopt;
}

std::vector<std::string> ListAll() {
    std::vector<std::string> names = SaveTool::GetAllSave(std::string(FileExtension));
    // The names run from year down to milliseconds, so descending text order puts the newest
    // first: on one day, 101500 comes before 094500.
    std::ranges::sort(names, std::greater());
    return names;
}

std::optional<GameSnapshot> Load(const std::string& filename) {
    return SaveTool::LoadFile<GameSnapshot>(filename);
}

const std::string& PendingLoadFilename() {
    return Service<PendingLoad>().filename;
}

void SetPendingLoad(std::string filename) {
    Service<PendingLoad>().filename = std::move(filename);
}

void ClearPendingLoad() {
    SetPendingLoad("");
}

}  // namespace Vyrmane::GameSnapshotTool
