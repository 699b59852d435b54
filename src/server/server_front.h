#pragma once

#include <map>
#include <optional>
#include <string>

#include "net/messages.h"
#include "net/network_messaging.h"
#include "platform/behaviour.h"
#include "server/client_data.h"

namespace Vyrmane::Server {

class GameServer;

/// What the dedicated server, the in-process host and the matchmaker share: the table of connections, and the
/// checks on a request to join a match.
class ServerFront : public Behaviour {
public:
    ClientData* GetClient(ClientId client_id);
    ClientData* GetClientByUser(const std::string& username);

    /// A refresh for one connection.
    template <class Payload>
    static void SendToClient(ClientId client_id, std::uint16_t code, const Payload& payload) {
        Messaging().SendCoded(MessageName::kRefresh, client_id, code, payload);
    }

    static NetworkMessaging& Messaging() { return NetworkMessaging::Get(); }
    static ClientId ServerID() { return kServerId; }

protected:
    /// From now on, `client_list` follows the network's connections.
    void WatchConnections();
    /// Listens on the configured port, unless the network is running already.
    static void EnsureServerStarted();

    virtual void OnClientConnected(ClientId client_id);
    virtual void OnClientDisconnected(ClientId client_id);
    /// Called when a known connection has closed.
    virtual void ReceiveDisconnectPlayer(const ClientData& client) = 0;

    /// Whether a request in that user's name may come from this connection.
    static bool SpeaksFor(ClientId client_id, const std::string& user_id, const std::string& username);

    /// Nothing unless the request is whole, comes from a known connection and names that connection's user.
    std::optional<MsgPlayerConnect> ReadConnectRequest(ClientId client_id, ByteReader& reader);

    /// Whether the connection has joined that match already, to sit or to watch; it has had its answer then.
    static bool IsIn(const ClientData& client, const GameServer* game);
    /// Adds the connection to the match, in a seat or watching, and sends it the state.
    static void Admit(ClientData& client, const MsgPlayerConnect& request, GameServer& game, bool seated);

    std::map<ClientId, ClientData> client_list;
};

}  // namespace Vyrmane::Server
