/*
 * Runs a match server inside the client when the launch settings make this device the host. Start
 * registers the message listeners, connects the device itself as a client and creates the server,
 * which Update then drives. Connect and action messages are checked before they reach the server.
 * On a device that does not host, the server stays null and Update does nothing.
 */
#include "client/server_manager_local.h"

#include "client/game_client.h"
#include "client/game_snapshot_tool.h"
#include "platform/log.h"
#include "server/game_server.h"

namespace Vyrmane::Server {

VYR_BEHAVIOUR(ServerManagerLocal);

ServerManagerLocal::ServerManagerLocal() = default;
// Destroying the unique_ptr needs the complete GameServer type, which this file includes.
ServerManagerLocal::~ServerManagerLocal() = default;

void ServerManagerLocal::Start() {
    if (Client::GameClient::Launch().game_settings.IsHost())
        StartServer();
}

void ServerManagerLocal::Update() {
    if (server)
        server->Update();
}

void ServerManagerLocal::StartServer() {
    WatchConnections();
    Messaging().ListenMsg(MessageName::kConnect, this, &ServerManagerLocal::ReceiveConnectPlayer);
    Messaging().ListenMsg(MessageName::kAction, this, &ServerManagerLocal::ReceiveGameAction);
    OnClientConnected(kServerId);

    const GameSettings& settings = Client::GameClient::Launch().game_settings;
    server = std::make_unique<GameServer>(settings.game_uid, settings.nb_players, /*dedicated=*/false);
    // Must follow the creation of the server, since a snapshot is loaded into it.
    LoadPendingSnapshot();
}

void ServerManagerLocal::LoadPendingSnapshot() {
    const std::string& filename = GameSnapshotTool::PendingLoadFilename();
    if (filename.empty())
        return;
    Log::Info("Loading pending snapshot: {}", filename);
    if (auto snapshot = GameSnapshotTool::Load(filename))
        server->LoadSnapshot(std::move(snapshot->game));
    // Cleared even when loading failed, so the next match does not try the same file again. It
    // comes last because filename refers to the tool's string.
    GameSnapshotTool::ClearPendingLoad();
}

void ServerManagerLocal::ReceiveConnectPlayer(ClientId client_id, ByteReader& reader) {
    const auto request = ReadConnectRequest(client_id, reader);
    if (request && !IsIn(*GetClient(client_id), server.get()) &&
        server->HasSeatFor(client_id, request->user_id))
        Admit(*GetClient(client_id), *request, *server, /*seated=*/true);
}

void ServerManagerLocal::ReceiveDisconnectPlayer(const ClientData& client) {
    server->RemoveClient(client);
}

void ServerManagerLocal::ReceiveGameAction(ClientId client_id, ByteReader& reader) {
    // An action from an unknown client, or from a user who is not a connected player of this
    // match, is dropped unread.
    if (const ClientData* client = GetClient(client_id); client && server->IsConnectedPlayer(client->user_id))
        server->ReceiveAction(client_id, reader);
}

}  // namespace Vyrmane::Server
