/*
 * Keeps one record per connection and vets requests to join a match before a derived server acts
 * on them. Connection events fill and empty client_list. A join request passes ReadConnectRequest,
 * then the derived class picks the match and calls Admit, which writes the user and the match into
 * the record and answers the client.
 */
#include "server/server_front.h"

#include "core/content/network_data.h"
#include "core/state/game_action.h"
#include "net/vyr_network.h"
#include "platform/text.h"
#include "server/game_server.h"
#include "server/peer_texts.h"
#include "server/seat_tickets.h"

namespace Vyrmane::Server {

static_assert(VyrNetwork::kMaxHelloBytes >= 2 * (sizeof(std::uint32_t) + 2 * kMaxPeerTextBytes),
              "a hello has room for an id and a name of the longest kept");

ClientData* ServerFront::GetClient(ClientId client_id) {
    const auto found = client_list.find(client_id);
    return found == client_list.end() ? nullptr : &found->second;
}

ClientData* ServerFront::GetClientByUser(const std::string& username) {
    for (auto& [id, client] : client_list) {
        if (client.username == username)
            return &client;
    }
    return nullptr;
}

void ServerFront::WatchConnections() {
    VyrNetwork::Get().onClientJoin.Add(this, &ServerFront::OnClientConnected);
    VyrNetwork::Get().onClientQuit.Add(this, &ServerFront::OnClientDisconnected);
}

void ServerFront::EnsureServerStarted() {
    if (!VyrNetwork::Get().IsActive())
        VyrNetwork::Get().StartServer(NetworkData::Get().port);
}

void ServerFront::OnClientConnected(ClientId client_id) {
    client_list.insert_or_assign(client_id, ClientData(client_id));
}

void ServerFront::OnClientDisconnected(ClientId client_id) {
    // The entry leaves the table before the handler runs, so GetClient no longer finds it, while
    // the extracted node keeps the record alive for the call. An unknown id extracts nothing and
    // is ignored.
    if (const auto gone = client_list.extract(client_id))
        ReceiveDisconnectPlayer(gone.mapped());
}

bool ServerFront::SpeaksFor(ClientId client_id, const std::string& user_id, const std::string& username) {
    // The server's own id passes without the approval lookup; another connection must have been
    // approved under exactly this id and name.
    return AreShortEnough(user_id, username) && !Texts::IsBlank(username) &&
           (client_id == kServerId || VyrNetwork::Get().IsApprovedAs(client_id, user_id, username));
}

std::optional<MsgPlayerConnect> ServerFront::ReadConnectRequest(ClientId client_id, ByteReader& reader) {
    auto request = NetworkTool::Read<MsgPlayerConnect>(reader);
    // What a ticket follows is the uid, and that must not be blank either.
    if (!request || !GetClient(client_id) || !SpeaksFor(client_id, request->user_id, request->username) ||
        !AreShortEnough(request->game_uid) || Texts::IsBlank(SeatTickets::MatchUid(request->game_uid)))
        return std::nullopt;
    return request;
}

bool ServerFront::IsIn(const ClientData& client, const GameServer* game) {
    return game && game->GetClient(client.client_id);
}

void ServerFront::Admit(ClientData& client, const MsgPlayerConnect& request, GameServer& game, bool seated) {
    client.user_id = request.user_id;
    client.username = request.username;
    // The uid comes from the match because the requested one may carry a ticket, and later lookups
    // by this field need the bare key.
    client.game_uid = game.game_uid;
    game.AddClient(client);
    const int player_id = seated ? game.AddPlayer(client) : -1;
    SendToClient(client.client_id, GameAction::Connected,
                 MsgAfterConnected{true, player_id, game.GetGameData()});
}

}  // namespace Vyrmane::Server
