#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/log.h"
#include "platform/task.h"
#include "server/seat_tickets.h"
#include "server/server_front.h"

namespace Vyrmane::Server {

/// The dedicated server: any number of matches, each made by the first player who names it and dropped when
/// it expires. It stays signed in to the backend, so that the matches can load decks and report results. A
/// match that a matchmaker with the secret of `tickets` formed seats only the players who bring their
/// tickets.
class ServerManager : public ServerFront {
public:
    ServerManager(std::string api_username, std::string api_password, SeatTickets tickets = {});
    ~ServerManager() override;

    GameServer& CreateGame(const std::string& uid, int seats);
    GameServer* GetGame(const std::string& uid) const;
    void RemoveGame(const std::string& uid);
    size_t CountGames() const { return game_list.size(); }

    static void SendMsgToClient(ClientId client_id, const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual Task<> Login();

    virtual void ReceiveConnectPlayer(ClientId client_id, ByteReader& reader);
    void ReceiveDisconnectPlayer(const ClientData& client) override;
    virtual void ReceiveGameAction(ClientId client_id, ByteReader& reader);
    /// Each says whether the connection was let in.
    virtual bool ConnectPlayerToGame(ClientData& client, const MsgPlayerConnect& request);
    virtual bool ConnectObserverToGame(ClientData& client, const MsgPlayerConnect& request);

private:
    /// Whether the claim gives that user a seat; says why not when the tickets cannot be checked.
    bool Admits(const SeatTickets::Claim& claim, const std::string& user_id);
    /// Takes a connection out of its match, unless that is the one it is about to join.
    void LeaveForAnother(const ClientData& client, const std::string& next_uid);

    std::string api_username;
    std::string api_password;
    SeatTickets tickets;
    std::unordered_map<std::string, std::unique_ptr<GameServer>> game_list;
    float login_timer = 0;
    Task<> signing_in;
    Log::Throttle unknown_matches{SeatTickets::kRepeatLogSeconds};
    Log::Throttle digest_failures{SeatTickets::kRepeatLogSeconds};
};

}  // namespace Vyrmane::Server
