#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/game.h"

namespace Vyrmane {

/// A match saved in mid-play.
struct GameSnapshot {
    std::string created_utc;
    std::string label;
    std::string scene;
    std::unique_ptr<Game> game;
    VYR_RECORD(GameSnapshot, created_utc, label, scene, game)
};

/// Snapshot files in the data folder.
namespace GameSnapshotTool {

inline constexpr std::string_view FileExtension = ".gsnap";

/// Saves the state that the client shows. Gives the file's name; nothing without a state, or when saving
/// failed.
std::optional<std::string> SaveCurrent(const std::string& label = "");

/// Newest first.
std::vector<std::string> ListAll();
std::optional<GameSnapshot> Load(const std::string& filename);

/// The snapshot that the next match hosted here starts from; empty for none.
const std::string& PendingLoadFilename();
void SetPendingLoad(std::string filename);
void ClearPendingLoad();

}  // namespace GameSnapshotTool
}  // namespace Vyrmane
