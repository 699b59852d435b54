/*
 * Resolves the parts of a match description that may be left open and supplies default settings.
 * An empty string means a fallback, which the getters look up on demand without storing it, so the
 * settings still compare as they were set.
 */
#include "core/state/game_settings.h"

#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "core/content/network_data.h"

namespace Vyrmane {

std::string GameSettings::GetUrl() const {
    return server_url.empty() ? NetworkData::Get().url : server_url;
}

// With an empty scene each call asks for a random arena again, so a caller that needs one fixed
// arena must keep the result.
std::string GameSettings::GetScene() const {
    return scene.empty() ? GameplayData::Get().GetRandomArena() : scene;
}

const LevelData* GameSettings::GetLevel() const {
    return game_type == GameType::Adventure ? LevelData::Get(level) : nullptr;
}

std::string GameSettings::GetRankModeString(GameMode mode) {
    switch (mode) {
        case GameMode::Casual:
            return "casual";
        case GameMode::Ranked:
            return "ranked";
    }
    return "";
}

// Only the exact text "ranked" gives Ranked; an empty id or "Ranked" falls back to Casual.
GameMode GameSettings::GetRankMode(std::string_view mode_id) {
    return mode_id == "ranked" ? GameMode::Ranked : GameMode::Casual;
}

GameSettings GameSettings::Default() {
    GameSettings settings;
    settings.game_uid = "test";
    settings.scene = "Game";
    settings.nb_players = 2;
    return settings;
}

PlayerSettings PlayerSettings::Default() {
    PlayerSettings settings;
    settings.username = "Player";
    settings.ai_level = 1;
    return settings;
}

PlayerSettings PlayerSettings::DefaultAI() {
    PlayerSettings settings;
    settings.username = "AI";
    settings.avatar = DefaultAIAvatarId;
    settings.ai_level = 10;
    return settings;
}

}  // namespace Vyrmane
