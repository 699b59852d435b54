/*
 * Turns the reports of a UDP library into sessions with a beginning and an end. The frame events
 * poll and flush the library, whose callbacks approve clients and tell who comes and goes. Hosts,
 * servers and offline hosts reach `AfterConnected` from their start call, a client only when the
 * library reports the connection. The `connected` flag there and in `AfterDisconnected` keeps
 * `onConnect` and `onDisconnect` to one each a session, whichever path leads to them.
 */
#include "net/vyr_network.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "core/content/network_data.h"
#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {

// The callbacks point into this object. `library` is declared last and so is destroyed first,
// before the members that they use.
VyrNetwork::VyrNetwork()
    : auth(Authenticator::Create(NetworkData::Get().auth_type)),
      library({
          .approve = std::bind_front(&VyrNetwork::ApprovalCheck, this),
          .connected = std::bind_front(&VyrNetwork::OnClientConnect, this),
          .disconnected = std::bind_front(&VyrNetwork::OnClientDisconnect, this),
          .received = std::bind_front(&NetworkMessaging::Receive, &messaging),
          .tick =
              [this] {
                  if (connected)
                      onTick.Raise();
              },
      }) {
    SetTransport(std::make_unique<VyrTransport>());
    App::Get().onFrameBegin.Add(this, [this] { library.Poll(); });
    App::Get().onFrameEnd.Add(this, [this] { library.Flush(); });
    Authenticator::Install(auth.get());
    auth->Initialize();
}

// Defined here because the header only declares `Authenticator`, which must be a complete type
// where its `unique_ptr` deletes it.
VyrNetwork::~VyrNetwork() = default;

VyrNetwork& VyrNetwork::Get() {
    return KeptBehaviour<VyrNetwork>("Network");
}

void VyrNetwork::Awake() {
    // The web login lives in the client, so that has to outlast the scenes just as the authenticator does.
    if (!ApiClient::Get())
        GetObject().Add<ApiClient>();
}

void VyrNetwork::SetTransport(std::unique_ptr<VyrTransport> adapter) {
    transport = std::move(adapter);
    transport->Init();
}

// Only the user fields are filled in here; `extra` goes out as last set, so it has to be set
// before the start.
Bytes VyrNetwork::MakePayload(bool as_user) {
    connection.user_id = as_user ? auth->GetUserId() : "";
    connection.username = as_user ? auth->GetUsername() : "";
    return NetworkTool::NetSerialize(connection);
}

void VyrNetwork::StartHost(std::uint16_t port) {
    Log::Info("Host Server Port {}", port);
    // Has to come first, since the next line reads the address and port back from the transport.
    transport->SetServer(port);
    FinishServerStart(library.StartHost(Address(), transport->GetPort(), MakePayload(/*as_user=*/true)));
}

void VyrNetwork::StartServer(std::uint16_t port) {
    Log::Info("Start Server Port {}", port);
    transport->SetServer(port);
    FinishServerStart(library.StartServer(Address(), transport->GetPort()));
}

void VyrNetwork::FinishServerStart(const Result<>& started) {
    if (!started) {
        Log::Error("Cannot open port {}: {}", transport->GetPort(), started.error);
        return;
    }
    offline_mode = false;
    AfterConnected();
}

void VyrNetwork::StartClient(const std::string& address, std::uint16_t port) {
    Log::Info("Join Server: {} {}", address, port);
    transport->SetClient(address, port);
    // Success means just that the attempt has begun; `OnClientConnect` announces the connection.
    if (const auto started =
            library.StartClient(Address(), transport->GetPort(), MakePayload(/*as_user=*/true)))
        offline_mode = false;
    else
        Log::Error("Cannot connect to {}: {}", address, started.error);
    Log::Info("StartClient called, IsClient: {}", library.IsClient() ? "True" : "False");
}

void VyrNetwork::StartHostOffline() {
    Log::Info("Host Offline");
    // Ends a running session first. `AfterDisconnected` clears `offline_mode`, so the flag can
    // only be set after it.
    Disconnect();
    offline_mode = true;
    AfterConnected();
}

void VyrNetwork::Disconnect() {
    if (!IsActive())
        return;
    Log::Info("Disconnect");
    library.Shutdown();
    // Does nothing for a client that was still connecting, so no `onDisconnect` is raised for it.
    AfterDisconnected();
}

const ConnectionData* VyrNetwork::GetApprovedData(ClientId client_id) const {
    const auto found = approved_clients.find(client_id);
    return found == approved_clients.end() ? nullptr : &found->second;
}

bool VyrNetwork::IsApprovedAs(ClientId client_id, const std::string& user_id,
                              const std::string& username) const {
    const ConnectionData* approved = GetApprovedData(client_id);
    return approved && approved->user_id == user_id && approved->username == username;
}

bool VyrNetwork::ApprovalCheck(ClientId client_id, ByteView payload) {
    // The host's own client is let in without being kept, so `GetApprovedData` has nothing for it.
    if (client_id == kServerId)
        return true;
    // What is approved is kept as long as the connection lasts, so a peer could fill the memory with idle
    // ones.
    if (payload.size() > kMaxHelloBytes)
        return false;
    auto data = NetworkTool::NetDeserialize<ConnectionData>(payload);
    if (!data || !ApproveClient(client_id, *data))
        return false;
    approved_clients[client_id] = std::move(*data);
    return true;
}

bool VyrNetwork::ApproveClient(ClientId client_id, const ConnectionData& data) const {
    // `checkApproval` is asked last, so it sees only clients that gave both a name and an id.
    return !offline_mode && !data.username.empty() && !data.user_id.empty() &&
           (!checkApproval || checkApproval(client_id, data));
}

void VyrNetwork::OnClientConnect(ClientId client_id) {
    Log::Info("OnClientConnect: {}", client_id);
    if (!library.IsServer()) {
        AfterConnected();
    } else if (client_id != kServerId) {
        Log::Info("Client Connected: {}", client_id);
        onClientJoin.Raise(client_id);
    }
}

void VyrNetwork::OnClientDisconnect(ClientId client_id) {
    if (!library.IsServer()) {
        AfterDisconnected();
        return;
    }
    Log::Info("Client Disconnected: {}", client_id);
    // Erased before the event, so a handler of `onClientQuit` no longer finds the approved data.
    approved_clients.erase(client_id);
    onClientQuit.Raise(client_id);
}

void VyrNetwork::AfterConnected() {
    if (!std::exchange(connected, true))
        onConnect.Raise();
}

void VyrNetwork::AfterDisconnected() {
    if (!std::exchange(connected, false))
        return;
    // Cleared before the event, so that a handler that starts a new session does not have it
    // wiped.
    offline_mode = false;
    approved_clients.clear();
    onDisconnect.Raise();
}

}  // namespace Vyrmane
