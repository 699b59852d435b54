#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/user_deck_data.h"
#include "platform/record.h"

namespace Vyrmane {

struct LevelData;

enum class GameType : int32_t { Solo = 0, Adventure = 10, Multiplayer = 20, HostP2P = 30, Observer = 40 };
VYR_ENUM_NAME(GameType)

enum class GameMode : int32_t { Casual = 0, Ranked = 10 };
VYR_ENUM_NAME(GameMode)

/// The match to play.
struct GameSettings {
    std::string server_url;  ///< Empty for the configured server.
    std::string game_uid;
    std::string scene;  ///< Empty for a random arena.
    int nb_players = 0;
    GameType game_type = GameType::Solo;
    GameMode game_mode = GameMode::Casual;
    std::string level;  ///< Id of the adventure level.
    VYR_RECORD(GameSettings, server_url, game_uid, scene, nb_players, game_type, game_mode, level)

    bool operator==(const GameSettings&) const = default;

    /// Whether this app runs the match server itself.
    bool IsHost() const { return IsOffline() || game_type == GameType::HostP2P; }
    bool IsOffline() const { return game_type == GameType::Solo || game_type == GameType::Adventure; }
    bool IsOnline() const { return IsOnlinePlayer() || game_type == GameType::Observer; }
    bool IsOnlinePlayer() const {
        return game_type == GameType::Multiplayer || game_type == GameType::HostP2P;
    }
    bool IsRanked() const { return game_mode == GameMode::Ranked; }

    std::string GetUrl() const;
    std::string GetScene() const;
    std::string GetGameModeId() const { return GetRankModeString(game_mode); }
    /// Null unless this is an adventure at a known level.
    const LevelData* GetLevel() const;

    static std::string GetRankModeString(GameMode mode);
    static GameMode GetRankMode(std::string_view mode_id);
    static GameSettings Default();
};

/// The set-up of one seat.
struct PlayerSettings {
    static constexpr const char* DefaultAIAvatarId = "玄武";

    std::string username;
    std::string avatar;
    std::string cardback;
    int ai_level = 0;
    UserDeckData charDeck;  ///< The seat's characters.
    UserDeckData deck;      ///< The hero, and the cards that both seats draw from.
    VYR_RECORD(PlayerSettings, username, avatar, cardback, ai_level, charDeck, deck)

    bool operator==(const PlayerSettings&) const = default;

    bool HasDeck() const { return !deck.tid.empty(); }

    static PlayerSettings Default();
    static PlayerSettings DefaultAI();
};

}  // namespace Vyrmane
