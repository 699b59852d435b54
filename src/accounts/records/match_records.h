/*
 * Declares the records that report a match and describe it afterwards. A MatchResponse holds a
 * list of MatchDataResponse entries, each with a user name and its own reward by value.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

namespace Vyrmane {

struct AddMatchRequest {
    std::string tid = {};
    std::vector<std::string> players = {};  ///< User names by seat.
    std::string mode = {};
    bool ranked = false;
    VYR_RECORD(AddMatchRequest, tid, players, mode, ranked)
};

struct CompleteMatchRequest {
    std::string tid = {};
    std::string winner = {};  ///< A user name, or empty for a draw.
    VYR_RECORD(CompleteMatchRequest, tid, winner)
};

struct RewardResponse {
    std::string tid;
    int coins = 0;
    int elo = 0;
    int xp = 0;
    std::vector<std::string> cards;
    std::vector<std::string> decks;
    VYR_RECORD(RewardResponse, tid, coins, elo, xp, cards, decks)
};

struct MatchDataResponse {
    std::string username;
    int rank = 0;
    // Always present: a reward that was not filled in reads as zero amounts and empty lists.
    RewardResponse reward;
    VYR_RECORD(MatchDataResponse, username, rank, reward)
};

struct MatchResponse {
    std::string tid;
    std::vector<std::string> players;
    // Empty is also the default, so an empty name alone does not show a draw; `completed` has to
    // be read with it.
    std::string winner;
    bool completed = false;
    std::vector<MatchDataResponse> udata;
    VYR_RECORD(MatchResponse, tid, players, winner, completed, udata)
};

}  // namespace Vyrmane
