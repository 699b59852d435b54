#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/result.h"

namespace Vyrmane {

/// A connection as its server numbers it. No number is used twice.
using ClientId = std::uint64_t;

/// The server's own id, which is also that of a host's own connection.
inline constexpr ClientId kServerId = 0;

/// Named messages between one server and its clients: reliable, in order, of any size up to
/// `kMaxPayloadBytes`. A client presents a payload when it connects, and nothing else of it is heard until
/// the server approves that. Callbacks run inside `Poll` and may call anything here.
class UdpTransport {
public:
    static constexpr size_t kMaxPayloadBytes = 1'048'576;
    static constexpr int kTicksPerSecond = 30;
    /// How long either side waits for a connection to be made and approved.
    static constexpr double kHandshakeSeconds = 5;
    /// How long a peer may stay silent before it counts as gone.
    static constexpr unsigned kSilenceMilliseconds = 6000;
    /// How often silence is looked for.
    static constexpr double kSilenceCheckSeconds = 0.25;
    /// At most this long after its last packet, a peer that fell silent counts as gone.
    static constexpr double kGoneAfterSeconds = kSilenceMilliseconds / 1000.0 + kSilenceCheckSeconds;

    struct Callbacks {
        std::function<bool(ClientId, ByteView payload)> approve;
        /// On a client these two carry its own id; one that was never approved hears `disconnected` with 0.
        std::function<void(ClientId)> connected;
        std::function<void(ClientId)> disconnected;
        std::function<void(ClientId sender, std::string_view name, ByteView payload)> received;
        std::function<void()> tick;
    };

    explicit UdpTransport(Callbacks callbacks);
    /// Waits a moment for peers to confirm what was sent last.
    ~UdpTransport();

    // Each of these fails while the transport is running. Port 0 picks a free one.
    Result<> StartServer(const std::string& listen_ip, std::uint16_t port);
    /// A server that is also its own client.
    Result<> StartHost(const std::string& listen_ip, std::uint16_t port, ByteView payload);
    Result<> StartClient(const std::string& server_ip, std::uint16_t port, ByteView payload);

    /// Stops at once, without a callback. What was queued is still delivered, in the background.
    void Shutdown();

    /// Receives, and runs the callbacks.
    void Poll();
    /// Puts what was sent on the wire.
    void Flush();

    /// The bytes are framed once for all targets. Unknown targets are skipped.
    void Send(std::string_view name, std::span<const ClientId> targets, ByteView payload);

    bool IsServer() const;
    bool IsClient() const;
    bool IsConnectedClient() const;
    ClientId GetLocalId() const;
    /// On a server: the approved clients, a host's own connection included.
    std::vector<ClientId> GetClientIds() const;
    std::uint16_t GetListenPort() const;

    /// Seconds since the start of this transport, and since that of its server.
    double GetLocalTime() const;
    double GetServerTime() const;

private:
    class Link;

    Result<> Start(const std::string& ip, std::uint16_t port, bool server, bool client, ByteView payload);
    void FinishClosing();

    Callbacks callbacks;
    std::shared_ptr<Link> link;
    std::vector<std::shared_ptr<Link>> closing;
};

}  // namespace Vyrmane
