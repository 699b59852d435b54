#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/instances.h"
#include "platform/log.h"
#include "server/seat_tickets.h"
#include "server/server_front.h"

namespace Vyrmane::Server {

/// One waiting player.
struct MatchPlayerData {
    std::string user_id;
    std::string username;
    std::string group;
    int elo_rank = 0;
    int nb_players = 0;
};

/// One match that has been formed.
struct MatchData {
    std::string group;
    std::string game_uid;
    std::string server_url;
    std::vector<std::string> players;  ///< User names, in the order of pairing.
};

/// Pairs players who ask for the same group and size and whose ratings are close; the longer one searches,
/// the less close they need be. Clients ask again every few seconds, and that is how a partner learns of a
/// match. The searches in one name belong to the connection that first searched in it, for as long as it
/// lives and keeps searching: no other can cancel them or hear of their match.
class ServerMatchmaker : public ServerFront, public Single<ServerMatchmaker> {
public:
    /// Matches are spread over `servers`; without any, the clients use the server that they know. The match
    /// servers that hold the secret of `tickets` seat only the players of a match who were told of it here.
    explicit ServerMatchmaker(std::vector<std::string> servers = {}, SeatTickets tickets = {})
        : servers(std::move(servers)), tickets(std::move(tickets)) {}

    /// Stops offering a match, to its players and to those who would watch.
    void EndMatch(const std::string& uid);

    static bool Contains(const std::vector<std::string>& names, const std::string& name);

protected:
    void Start() override;
    void Update() override;

    void ReceiveDisconnectPlayer(const ClientData& client) override;
    virtual void ReceiveMatchmaking(ClientId client_id, ByteReader& reader);
    virtual void ReceiveMatchmakingList(ClientId client_id, ByteReader& reader);
    virtual void ReceiveMatchList(ClientId client_id, ByteReader& reader);
    /// Whether the answer went out.
    virtual bool SendMatchmakingResponse(const ClientData& client, const MatchData* match,
                                         const std::string& group, int count);

private:
    /// The connection that searches in a name, and when it last asked.
    struct Searcher {
        ClientId client_id;
        double last_search;
    };
    /// A player's last match, and the connection that searched for it: the only one that is told of it.
    struct MatchedPlayer {
        std::shared_ptr<MatchData> match;
        ClientId client_id;
        bool told = false;
    };

    /// Whether the searches in that name are this connection's: they are when nobody else's search in it
    /// goes on.
    bool TakeName(const std::string& user_id, ClientId client_id);
    /// A search goes on while it is repeated, and while a match that it found waits to be told.
    bool IsSearching(const std::string& user_id, const Searcher& searcher) const;
    /// The one who asks, then those waiting who suit them.
    std::vector<MatchPlayerData> FindCandidates(const MatchPlayerData& asker, float seconds_searching) const;
    /// Nothing when the match cannot be marked, which is logged.
    const MatchData* FormMatch(const std::vector<MatchPlayerData>& players);
    void LeavePool(const std::string& user_id);
    void LogDigestFailure();

    std::vector<std::string> servers;
    SeatTickets tickets;
    std::vector<MatchPlayerData> matchmaking_players;      ///< The pool, longest waiting first.
    std::map<std::string, MatchedPlayer> matched_players;  ///< By user id.
    std::map<std::string, Searcher> searchers;             ///< By user id: whose searches those are.
    float matchmake_timer = 0;
    Log::Throttle digest_failures{SeatTickets::kRepeatLogSeconds};
};

}  // namespace Vyrmane::Server
