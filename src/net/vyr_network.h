#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/messages.h"
#include "net/network_messaging.h"
#include "net/vyr_transport.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/udp_transport.h"

namespace Vyrmane {

class Authenticator;

/// The process's one connection: as a host, a dedicated server, a client, or an offline host that talks only
/// to itself. It also owns the `Authenticator`, of the kind that `NetworkData` names when the network is
/// first used, and keeps an `ApiClient` beside it.
class VyrNetwork : public Behaviour {
public:
    using ApprovalEvent = std::function<bool(ClientId, const ConnectionData&)>;

    static constexpr size_t MsgSizeMax = UdpTransport::kMaxPayloadBytes;
    static constexpr size_t MsgSize = MsgSizeMax;
    /// The largest hello that a server approves, in bytes of its encoded `ConnectionData`: room for an id and
    /// a name at the longest that a server keeps (4,096 bytes of UTF-8 each, so at most 4,096 two-byte units
    /// after a 4-byte count) and 1 KiB for the extra with its count. A real one takes a few dozen bytes.
    static constexpr size_t kMaxHelloBytes = 2 * (4 + 2 * 4096) + 1024;

    VyrNetwork();
    ~VyrNetwork() override;

    /// Made on first use and kept across scenes.
    static VyrNetwork& Get();

    // A start that fails is logged, leaves the network as it was and raises nothing. So does a connection
    // attempt that is refused or never answered: callers time out on their own.
    void StartHost(std::uint16_t port);
    void StartServer(std::uint16_t port);
    void StartClient(const std::string& address, std::uint16_t port);
    void StartHostOffline();
    /// What has been sent still arrives.
    void Disconnect();

    void SetConnectionExtraData(Bytes bytes) { connection.extra = std::move(bytes); }
    void SetConnectionExtraData(std::string_view text) {
        connection.extra = NetworkTool::SerializeString(text);
    }
    template <Record T>
    void SetConnectionExtraData(const T& record) {
        connection.extra = NetworkTool::NetSerialize(record);
    }

    ClientId ClientID() const { return offline_mode ? kServerId : library.GetLocalId(); }
    static ClientId ServerID() { return kServerId; }
    bool IsClient() const { return offline_mode || library.IsClient(); }
    bool IsServer() const { return offline_mode || library.IsServer(); }
    bool IsHost() const { return IsClient() && IsServer(); }
    bool IsActive() const { return IsClient() || IsServer(); }
    bool IsOnline() const { return !offline_mode && IsActive(); }
    bool IsConnected() const { return IsServer() || library.IsConnectedClient(); }
    bool IsConnecting() const { return IsActive() && !IsConnected(); }

    int CountClients() const { return offline_mode ? 1 : static_cast<int>(GetClientsIds().size()); }
    std::vector<ClientId> GetClientsIds() const { return library.GetClientIds(); }

    /// What a client presented when this server approved it; null once it has left.
    const ConnectionData* GetApprovedData(ClientId client_id) const;
    /// Whether a request that names this user comes from the connection that was approved as that user.
    bool IsApprovedAs(ClientId client_id, const std::string& user_id, const std::string& username) const;

    std::string Address() const { return transport->GetAddress(); }
    std::uint16_t Port() const { return library.IsServer() ? library.GetListenPort() : transport->GetPort(); }
    double LocalTime() const { return library.GetLocalTime(); }
    double ServerTime() const { return library.GetServerTime(); }
    static float DeltaTick() { return 1.0F / UdpTransport::kTicksPerSecond; }

    VyrTransport& Transport() { return *transport; }
    void SetTransport(std::unique_ptr<VyrTransport> adapter);
    NetworkMessaging& Messaging() { return messaging; }
    Authenticator& Auth() { return *auth; }
    UdpTransport& Library() { return library; }

    Event<> onTick;
    Event<> onConnect;
    Event<> onDisconnect;
    Event<ClientId> onClientJoin;  ///< On a server, for every client but a host's own.
    Event<ClientId> onClientQuit;

    /// A further test for connecting clients, if set.
    ApprovalEvent checkApproval;

private:
    void Awake() override;

    Bytes MakePayload(bool as_user);
    void FinishServerStart(const Result<>& started);

    bool ApprovalCheck(ClientId client_id, ByteView payload);
    bool ApproveClient(ClientId client_id, const ConnectionData& data) const;
    void OnClientConnect(ClientId client_id);
    void OnClientDisconnect(ClientId client_id);
    void AfterConnected();
    void AfterDisconnected();

    std::unique_ptr<Authenticator> auth;
    std::unique_ptr<VyrTransport> transport;
    NetworkMessaging messaging{*this};
    ConnectionData connection;
    std::unordered_map<ClientId, ConnectionData> approved_clients;
    bool offline_mode = false;
    bool connected = false;
    UdpTransport library;
};

}  // namespace Vyrmane
