/*
 * Forms matches from players who keep asking. Each request first claims its user id in searchers,
 * then either gets the match already recorded in matched_players or joins the pool and looks for
 * enough suitable partners. A formed match moves its players from the pool to matched_players; the
 * one whose request completed it is answered at once, the others on their next request. The
 * connection's record carries the user id, so that closing the connection can undo its search.
 */
#include "server/server_matchmaker.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/maths.h"
#include "platform/text.h"
#include "server/peer_texts.h"
#include "tools/game_tool.h"

namespace Vyrmane::Server {
namespace {

/// The pool is emptied this often, which forgets those who stopped asking.
constexpr float kPoolLifeSeconds = 20;

constexpr float kWidestRatingGap = 2000;
constexpr float kSecondsToWidestGap = 20;

/// Groups that start like this pair whatever the ratings.
constexpr std::string_view kUnratedGroupPrefix = "u_";

}  // namespace

void ServerMatchmaker::Start() {
    WatchConnections();
    Messaging().ListenMsg(MessageName::kMatchmaking, this, &ServerMatchmaker::ReceiveMatchmaking);
    Messaging().ListenMsg(MessageName::kMatchmakingList, this, &ServerMatchmaker::ReceiveMatchmakingList);
    Messaging().ListenMsg(MessageName::kMatchList, this, &ServerMatchmaker::ReceiveMatchList);
    EnsureServerStarted();
}

void ServerMatchmaker::Update() {
    matchmake_timer += Clock::DeltaTime();
    // The whole pool goes at once, whatever the age of an entry; whoever still asks is put back by
    // the next request. Matches already formed are kept.
    if (matchmake_timer > kPoolLifeSeconds) {
        matchmake_timer = 0;
        matchmaking_players.clear();
    }
}

void ServerMatchmaker::EndMatch(const std::string& uid) {
    // Every player of the match has an entry that shares one MatchData, which is freed with the
    // last of them.
    std::erase_if(matched_players, [&](const auto& entry) { return entry.second.match->game_uid == uid; });
}

bool ServerMatchmaker::Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void ServerMatchmaker::ReceiveDisconnectPlayer(const ClientData& client) {
    const auto searcher = searchers.find(client.user_id);
    // Another connection may hold this name by now, and its search must survive this one's
    // closing.
    if (searcher == searchers.end() || searcher->second.client_id != client.client_id)
        return;
    searchers.erase(searcher);
    LeavePool(client.user_id);
}

void ServerMatchmaker::LeavePool(const std::string& user_id) {
    std::erase_if(matchmaking_players,
                  [&](const MatchPlayerData& waiting) { return waiting.user_id == user_id; });
}

void ServerMatchmaker::ReceiveMatchmaking(ClientId client_id, ByteReader& reader) {
    ClientData* client = GetClient(client_id);
    const auto request = NetworkTool::Read<MsgMatchmaking>(reader);
    if (!client || !request || !SpeaksFor(client_id, request->user_id, request->username) ||
        Texts::IsBlank(request->user_id) || !AreShortEnough(request->group))
        return;
    if (!TakeName(request->user_id, client_id))
        return;
    client->user_id = request->user_id;
    client->username = request->username;

    // A fresh search gives up the player's earlier match; a refresh keeps it, and so can be told
    // of a match formed since the last request. The partners' entries are untouched.
    if (!request->refresh)
        matched_players.erase(request->user_id);
    // A match is told only to the connection that searched for it, which alone may take its seat.
    if (const auto matched = matched_players.find(request->user_id);
        matched != matched_players.end() && matched->second.client_id == client_id) {
        const MatchData& match = *matched->second.match;
        matched->second.told =
            SendMatchmakingResponse(*client, &match, request->group, static_cast<int>(match.players.size()));
        return;
    }

    const MatchPlayerData asker{request->user_id, request->username, request->group, request->elo,
                                request->players};
    if (std::ranges::count(matchmaking_players, asker.user_id, &MatchPlayerData::user_id) == 0)
        matchmaking_players.push_back(asker);

    std::vector<MatchPlayerData> candidates = FindCandidates(asker, request->time);
    // The asker counts as a candidate, so a match for two needs one other. With three candidates
    // for two seats, the cut keeps the asker and the one waiting longest. A size of zero or less
    // gets no answer.
    if (std::ssize(candidates) < asker.nb_players) {
        SendMatchmakingResponse(*client, nullptr, asker.group, static_cast<int>(candidates.size()));
    } else if (asker.nb_players > 0) {
        candidates.resize(asker.nb_players);
        if (const MatchData* match = FormMatch(candidates))
            matched_players.at(asker.user_id).told =
                SendMatchmakingResponse(*client, match, asker.group, asker.nb_players);
    }
}

bool ServerMatchmaker::TakeName(const std::string& user_id, ClientId client_id) {
    // If one connection last asked at second 100, another is refused at 110 and takes the name
    // over at 121, unless a match found for the first is still untold.
    const auto [searcher, added] = searchers.try_emplace(user_id, Searcher{client_id, Clock::Time()});
    // Anyone may say that name, so whoever said it first keeps its searches while they go on.
    if (!added && searcher->second.client_id != client_id) {
        if (IsSearching(user_id, searcher->second))
            return false;
        // What still waits in the pool in that name, if anything, is the search that stopped.
        LeavePool(user_id);
        searcher->second.client_id = client_id;
    }
    searcher->second.last_search = Clock::Time();
    return true;
}

bool ServerMatchmaker::IsSearching(const std::string& user_id, const Searcher& searcher) const {
    if (Clock::Time() - searcher.last_search < kPoolLifeSeconds)
        return true;
    // An untold match holds the name for as long as its entry lasts; once it is told, only the 20
    // seconds since the last request count.
    const auto matched = matched_players.find(user_id);
    return matched != matched_players.end() && matched->second.client_id == searcher.client_id &&
           !matched->second.told;
}

std::vector<MatchPlayerData> ServerMatchmaker::FindCandidates(const MatchPlayerData& asker,
                                                              float seconds_searching) const {
    // After 5 seconds the window is 5 / 20 * 2000 = 500, so a gap of 499 pairs and one of 500 does
    // not; from 20 seconds on it stays at 2000. Only the asker's window counts, not that of the
    // one waiting.
    const int window = RoundToInt(Clamp01(seconds_searching / kSecondsToWidestGap) * kWidestRatingGap);
    const bool unrated = asker.group.starts_with(kUnratedGroupPrefix);
    std::vector<MatchPlayerData> candidates{asker};
    for (const MatchPlayerData& other : matchmaking_players) {
        // The subtraction is done in 64 bits because two int ratings can lie further apart than an
        // int holds.
        const bool close = unrated || std::abs(std::int64_t{other.elo_rank} - asker.elo_rank) < window;
        if (close && other.nb_players == asker.nb_players && other.group == asker.group &&
            other.user_id != asker.user_id)
            candidates.push_back(other);
    }
    return candidates;
}

const MatchData* ServerMatchmaker::FormMatch(const std::vector<MatchPlayerData>& players) {
    const auto match = std::make_shared<MatchData>();
    match->group = players.front().group;
    // The uid is obtained before anything else changes, so a failure leaves the pool and
    // matched_players as they were. A group such as "u_abc" passes on "u_".
    std::optional<std::string> uid =
        tickets.NewMatchUid(Texts::Length(match->group) >= 2 ? Texts::Prefix(match->group, 2) : "");
    if (!uid) {
        // Its players stay in the pool and ask again.
        LogDigestFailure();
        return nullptr;
    }
    match->game_uid = std::move(*uid);
    if (!servers.empty())
        match->server_url = GameTool::GetRandom().Pick(servers);
    // The list must be a copy, since the pool entries it came from are erased here. A player's
    // earlier match is replaced, and `told` starts out false again.
    for (const MatchPlayerData& player : players) {
        LeavePool(player.user_id);
        // Everyone in the pool has searched, and leaves it when that connection closes.
        const auto searcher = searchers.find(player.user_id);
        matched_players.insert_or_assign(
            player.user_id,
            MatchedPlayer{match, searcher != searchers.end() ? searcher->second.client_id : kServerId});
        match->players.push_back(player.username);
    }
    // The pointer stays good while an entry in matched_players shares the match.
    return match.get();
}

bool ServerMatchmaker::SendMatchmakingResponse(const ClientData& client, const MatchData* match,
                                               const std::string& group, int count) {
    // Without a match the reply has an empty uid, and `count` says how many were found so far.
    // With one, the invitation is made for this user id, so it cannot be reused for a partner.
    std::optional<std::string> told = match ? tickets.Invite(match->game_uid, client.user_id) : "";
    if (!told) {
        // The player asks again, and is told once the digest works.
        LogDigestFailure();
        return false;
    }
    Messaging().SendObject(
        MessageName::kMatchmaking, client.client_id,
        MatchmakingResult{match != nullptr, count, group, match ? match->server_url : "", std::move(*told)});
    return true;
}

void ServerMatchmaker::LogDigestFailure() {
    if (digest_failures.Due())
        Log::Error("The keyed digest of {} cannot be computed: no match is formed or told until it can",
                   SeatTickets::kSecretVariable);
}

void ServerMatchmaker::ReceiveMatchmakingList(ClientId client_id, ByteReader& reader) {
    const auto request = NetworkTool::Read<MsgMatchmakingList>(reader);
    if (!request)
        return;
    MatchmakingList list;
    for (const MatchPlayerData& waiting : matchmaking_players) {
        // An empty name in the request lists everybody who waits; when nobody fits, an empty list
        // is still sent.
        if (request->username.empty() || request->username == waiting.username)
            list.items.push_back({waiting.group, waiting.user_id, waiting.username});
    }
    Messaging().SendObject(MessageName::kMatchmakingList, client_id, list);
}

void ServerMatchmaker::ReceiveMatchList(ClientId client_id, ByteReader& reader) {
    const auto request = NetworkTool::Read<MsgMatchmakingList>(reader);
    if (!request)
        return;
    MatchList list;
    for (const auto& [user_id, matched] : matched_players) {
        const MatchData& match = *matched.match;
        // The item carries the name that was asked for, and the uid as stored, without going
        // through Invite.
        if (request->username.empty() || Contains(match.players, request->username))
            list.items.push_back({match.group, request->username, match.game_uid, match.server_url});
    }
    Messaging().SendObject(MessageName::kMatchList, client_id, list);
}

}  // namespace Vyrmane::Server
