#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/slot.h"
#include "net/network_tool.h"

// The names and records of the game protocol. Each record travels as its fields, in order.
namespace Vyrmane {

namespace MessageName {

inline constexpr std::string_view kConnect = "connect";
inline constexpr std::string_view kAction = "action";
inline constexpr std::string_view kRefresh = "refresh";
inline constexpr std::string_view kMatchmaking = "matchmaking";
inline constexpr std::string_view kMatchmakingList = "matchmaking_list";
inline constexpr std::string_view kMatchList = "match_list";

}  // namespace MessageName

/// What a process presents when it connects.
struct ConnectionData {
    std::string user_id;
    std::string username;
    Bytes extra;
    VYR_RECORD(ConnectionData, user_id, username, extra)

    std::string GetExtraString() const { return NetworkTool::DeserializeString(extra); }

    template <Record T>
    std::optional<T> GetExtraData() const {
        return NetworkTool::NetDeserialize<T>(extra);
    }
};

// Joining a match.

struct MsgPlayerConnect {
    std::string user_id;
    std::string username;
    std::string game_uid;
    int nb_players = 0;
    bool observer = false;
    VYR_RECORD(MsgPlayerConnect, user_id, username, game_uid, nb_players, observer)
};

struct MsgAfterConnected {
    bool success = false;
    int player_id = 0;  ///< -1 for an observer.
    std::shared_ptr<Game> game_data;
    VYR_RECORD(MsgAfterConnected, success, player_id, game_data)
};

// Actions and refreshes.

struct MsgRefreshAll {
    std::shared_ptr<Game> game_data;
    VYR_RECORD(MsgRefreshAll, game_data)
};

struct MsgPlayCard {
    std::string card_uid;
    Slot slot;
    VYR_RECORD(MsgPlayCard, card_uid, slot)
};

struct MsgCard {
    std::string card_uid;
    VYR_RECORD(MsgCard, card_uid)
};

struct MsgCardValue {
    std::string card_uid;
    int value = 0;
    VYR_RECORD(MsgCardValue, card_uid, value)
};

struct MsgPlayer {
    int player_id = 0;
    VYR_RECORD(MsgPlayer, player_id)
};

struct MsgPlayerValue {
    int player_id = 0;
    int value = 0;
    VYR_RECORD(MsgPlayerValue, player_id, value)
};

struct MsgAttack {
    std::string attacker_uid;
    std::string target_uid;
    int damage = 0;  ///< Always 0.
    VYR_RECORD(MsgAttack, attacker_uid, target_uid, damage)
};

struct MsgAttackPlayer {
    std::string attacker_uid;
    int target_id = 0;
    int damage = 0;  ///< Always 0.
    VYR_RECORD(MsgAttackPlayer, attacker_uid, target_id, damage)
};

struct MsgCastAbility {
    std::string ability_id;
    std::string caster_uid;
    std::string target_uid;  ///< Empty for none.
    VYR_RECORD(MsgCastAbility, ability_id, caster_uid, target_uid)
};

struct MsgCastAbilityPlayer {
    std::string ability_id;
    std::string caster_uid;
    int target_id = 0;  ///< -1 for none.
    VYR_RECORD(MsgCastAbilityPlayer, ability_id, caster_uid, target_id)
};

struct MsgCastAbilitySlot {
    std::string ability_id;
    std::string caster_uid;
    Slot slot;
    VYR_RECORD(MsgCastAbilitySlot, ability_id, caster_uid, slot)
};

struct MsgSecret {
    std::string secret_uid;
    std::string triggerer_uid;  ///< Empty for none.
    VYR_RECORD(MsgSecret, secret_uid, triggerer_uid)
};

struct MsgInt {
    int value = 0;
    VYR_RECORD(MsgInt, value)
};

struct MsgChat {
    int player_id = 0;
    std::string msg;
    VYR_RECORD(MsgChat, player_id, msg)
};

// Matchmaking.

struct MsgMatchmaking {
    std::string user_id;
    std::string username;
    std::string group;  ///< Only players of one group are paired; empty for ranked play.
    int players = 0;
    int elo = 0;
    bool refresh = false;  ///< False for the first request of a search.
    float time = 0;        ///< Seconds spent searching.
    VYR_RECORD(MsgMatchmaking, user_id, username, group, players, elo, refresh, time)
};

struct MatchmakingResult {
    bool success = false;
    int players = 0;  ///< Found so far.
    std::string group;
    std::string server_url;
    std::string game_uid;
    VYR_RECORD(MatchmakingResult, success, players, group, server_url, game_uid)
};

struct MsgMatchmakingList {
    std::string username;  ///< Empty for everyone.
    VYR_RECORD(MsgMatchmakingList, username)
};

/// One waiting player.
struct MatchmakingListItem {
    std::string group;
    std::string user_id;
    std::string username;
    VYR_RECORD(MatchmakingListItem, group, user_id, username)
};

struct MatchmakingList {
    std::vector<MatchmakingListItem> items;
    VYR_RECORD(MatchmakingList, items)
};

/// One running match.
struct MatchListItem {
    std::string group;
    std::string username;
    std::string game_uid;
    std::string game_url;
    VYR_RECORD(MatchListItem, group, username, game_uid, game_url)
};

struct MatchList {
    std::vector<MatchListItem> items;
    VYR_RECORD(MatchList, items)
};

}  // namespace Vyrmane
