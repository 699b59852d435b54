/*
 * Runs a server, a host or a client over ENet, with one Link for each run. Poll services the ENet
 * host and turns its events into callbacks: a new peer stays a stranger until its Hello is
 * approved and answered with a Welcome, and from then on its messages arrive under a client id.
 * Send queues one framed packet for its targets and Flush pushes it out, while a host's messages
 * to itself go through a queue in memory. A link that is shut down moves to a list, where it is
 * served until its peers have confirmed or a second has passed.
 */
#include "platform/udp_transport.h"

#include <cerrno>
#include <deque>
#include <map>
#include <system_error>
#include <unordered_map>

#include <enet/enet.h>
#include <enet/time.h>
#include <fcntl.h>

#include "platform/clock.h"

namespace Vyrmane {
namespace {

/// The first byte of every packet.
enum class Frame : std::uint8_t {
    Hello = 1,    ///< From a client, first: its payload.
    Welcome = 2,  ///< The approval: the client's id and the server's time.
    Message = 3,  ///< The length of the name in one byte, the name, the payload.
};

// The kind of frame and the length of the name take one byte each, and the name at most 255: 257
// in all.
constexpr size_t kMaxFramingBytes = 2 + UINT8_MAX;
constexpr size_t kMaxWaitingBytes = 4 * UdpTransport::kMaxPayloadBytes;
constexpr int kSocketBufferBytes = 4 << 20;
constexpr unsigned kPingMilliseconds = 1000;
constexpr unsigned kLingerMilliseconds = 1000;
/// So that a flood cannot hold up a frame for ever.
constexpr int kMaxEventsPerPoll = 4096;

// Shared by all links of the process, so numbers go on rising when a server is stopped and started
// again.
ClientId next_client_id = kServerId + 1;

/// Holds a packet while it is handed to peers; the last of them to have sent it frees it.
class Packet {
public:
    explicit Packet(ENetPacket* packet) : packet(packet) {}
    // ENet copies the bytes here, so the caller's buffer may go at once.
    explicit Packet(ByteView bytes)
        : packet(enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE)) {}
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;
    ~Packet() {
        // ENet raises the count for each peer that a packet is queued for. Zero means that no peer
        // took it, or that it was received and now belongs to us.
        if (packet && packet->referenceCount == 0)
            enet_packet_destroy(packet);
    }

    void SendTo(ENetPeer* peer) const {
        if (packet)
            enet_peer_send(peer, 0, packet);
    }
    // Valid as long as this object. In Poll the temporary lives until OnPacket has returned, so
    // callbacks must copy what they want to keep.
    ByteView View() const { return {packet->data, packet->dataLength}; }

private:
    ENetPacket* packet;
};

}  // namespace

/// One run of the transport, from its start until its last peer has been told that it ended.
class UdpTransport::Link {
public:
    // Takes over the host. The callbacks are kept by reference, so the transport must outlive its
    // links; the payload is copied, because it is sent only once the connection is made.
    Link(ENetHost* host, const Callbacks& callbacks, bool server, bool client, ByteView payload)
        : host(host, enet_host_destroy),
          server(server),
          client(client),
          callbacks(callbacks),
          hello(payload.begin(), payload.end()) {
        host->maximumPacketSize = kMaxPayloadBytes + kMaxFramingBytes;
        host->maximumWaitingData = kMaxWaitingBytes;
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
        enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
        // A child process started with exec would otherwise inherit the socket and could keep the
        // port taken.
        fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    }

    // Starts the deadline for approval. A client greets its server when it begins to connect, so
    // its five seconds cover the connection as well as the answer.
    void Greet(ENetPeer* peer) { strangers[peer] = Clock::Time() + kHandshakeSeconds; }

    void Poll() {
        DeliverToSelf();
        ENetEvent event;
        // A callback may close the link, hence the look at `open` before each event. The zero
        // timeout keeps this from blocking.
        for (int i = 0; open && i < kMaxEventsPerPoll && enet_host_service(host.get(), &event, 0) > 0; ++i) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                OnConnect(event.peer);
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                Forget(event.peer);
            else
                OnPacket(event.peer, Packet(event.packet).View());
        }
        if (open && Clock::Time() >= next_sweep)
            DropSilentPeers();
        // Counted from the start and not from the last tick, so rounding does not add up. Half a
        // second in, 15 ticks are due; if 12 have run, this poll runs the missing three.
        const auto due = static_cast<long>((Clock::Time() - started_at) * kTicksPerSecond);
        while (open && ticks < due) {
            // Counted before the call, so a Poll from inside the callback does not run the same
            // tick again.
            ++ticks;
            callbacks.tick();
        }
    }

    void Flush() {
        if (std::exchange(unflushed, false))
            enet_host_flush(host.get());
    }

    void Send(std::span<const ClientId> targets, ByteView frame) {
        const Packet packet(frame);
        for (const ClientId target : targets) {
            // On a client, id 0 is found here and is the server. On a host it is not among the
            // peers, so the frame is copied for DeliverToSelf, and the callback does not run
            // inside Send.
            if (const auto peer = peers.find(target); peer != peers.end())
                packet.SendTo(peer->second);
            else if (target == kServerId && server && client)
                to_self.emplace_back(frame.begin(), frame.end());
        }
        unflushed = true;
    }

    void DeliverToSelf() {
        // A callback that calls Poll or Shutdown comes back here; the inner call leaves the queue
        // to the outer one.
        if (std::exchange(delivering, true))
            return;
        // The count is taken once. Frames that callbacks add meanwhile wait for the next call, or
        // a host that answers itself would stay in this loop.
        for (size_t count = to_self.size(); open && count > 0; --count) {
            const Bytes frame = std::move(to_self.front());
            to_self.pop_front();
            ByteReader reader(ByteView(frame).subspan(1));
            Deliver(kServerId, reader);
        }
        delivering = false;
    }

    // Runs no callback. Strangers are cut off at once, while approved peers are disconnected only
    // after their queued packets have gone out, which Linger then sees through.
    void Close() {
        open = false;
        closed_at = enet_time_get();
        for (const auto& [peer, deadline] : strangers)
            enet_peer_disconnect_now(peer, 0);
        for (const auto& [peer, id] : ids)
            enet_peer_disconnect_later(peer, 0);
        enet_host_flush(host.get());
    }

    /// After `Close`: serves the peers for at most `wait_milliseconds`, and says whether nothing is left to
    /// do.
    bool Linger(unsigned wait_milliseconds) {
        ENetEvent event;
        while (!ids.empty() && ENET_TIME_DIFFERENCE(enet_time_get(), closed_at) < kLingerMilliseconds) {
            if (enet_host_service(host.get(), &event, wait_milliseconds) <= 0)
                return false;
            // Frees whatever still arrives; for other events the packet is null.
            const Packet ignored(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                ids.erase(event.peer);
        }
        return true;
    }

    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host;
    const bool server;
    const bool client;
    const double started_at = Clock::Time();
    double server_started_at = started_at;
    ClientId local_id = kServerId;
    bool open = true;
    std::map<ClientId, ENetPeer*> peers;  ///< The approved ones; on a client, the server.

private:
    void OnConnect(ENetPeer* peer) {
        enet_peer_ping_interval(peer, kPingMilliseconds);
        // Zero keeps ENet's default retry limit. With minimum and maximum equal, 6000 ms is the
        // time that decides, and a ping each second gives a healthy idle peer several chances to
        // be heard within it.
        enet_peer_timeout(peer, 0, kSilenceMilliseconds, kSilenceMilliseconds);
        if (server) {
            Greet(peer);
            return;
        }
        ByteWriter frame;
        frame.Write(Frame::Hello);
        frame.WriteBytes(hello);
        Packet(frame.View()).SendTo(peer);
    }

    void OnPacket(ENetPeer* peer, ByteView packet) {
        ByteReader reader(packet);
        const auto frame = reader.Read<Frame>();
        // An approved peer's frames of other kinds are ignored, so a second Hello has no effect. A
        // stranger that sends anything but the expected step of the handshake is dropped.
        if (const auto known = ids.find(peer); known != ids.end()) {
            if (frame == Frame::Message)
                Deliver(known->second, reader);
        } else if (server && frame == Frame::Hello) {
            OnHello(peer, reader.Rest());
        } else if (!server && frame == Frame::Welcome) {
            local_id = reader.Read<ClientId>();
            // If the server has run for 12.5 s and the clock here reads 100, its start is put at
            // 87.5. The packet's journey is not subtracted, so the server's time seen here lags by
            // that much.
            server_started_at = Clock::Time() - reader.Read<double>();
            Admit(peer, kServerId);
            callbacks.connected(local_id);
        } else {
            Drop(peer);
        }
    }

    void OnHello(ENetPeer* peer, ByteView payload) {
        const ClientId id = next_client_id++;
        // The approval may itself shut the transport down, so `open` is checked again. The peer
        // has no id yet, so dropping it reports no disconnection.
        if (!callbacks.approve(id, payload) || !open) {
            Drop(peer);
            return;
        }
        Admit(peer, id);
        ByteWriter frame;
        frame.Write(Frame::Welcome);
        frame.Write(id);
        frame.Write(Clock::Time() - started_at);
        // Queued before `connected` runs, so it precedes any message sent from that callback. A
        // client that got a Message first would drop the server.
        Packet(frame.View()).SendTo(peer);
        callbacks.connected(id);
    }

    void Deliver(ClientId sender, ByteReader& reader) const {
        const ByteView name = reader.ReadBytes(reader.Read<std::uint8_t>());
        // ENet's size limit leaves room for the longest name, so a shorter one could bring too
        // large a payload: with 5 bytes of name, up to 250 too many.
        if (reader.Ok() && reader.Remaining() <= kMaxPayloadBytes)
            callbacks.received(sender, AsText(name), reader.Rest());
    }

    // `ids` and `peers` mirror each other and must change together, here and in Forget.
    void Admit(ENetPeer* peer, ClientId id) {
        strangers.erase(peer);
        ids[peer] = id;
        peers[id] = peer;
    }

    void Drop(ENetPeer* peer) {
        // ENet raises no event on this side for an immediate disconnect, so Forget has to be
        // called by hand.
        enet_peer_disconnect_now(peer, 0);
        Forget(peer);
    }

    // A server reports the loss of approved peers only. A client has a single peer, so losing it
    // ends the run, approved or not; `open` is cleared before the callback, which may therefore
    // start a new run.
    void Forget(ENetPeer* peer) {
        strangers.erase(peer);
        const auto known = ids.extract(peer);
        if (known)
            peers.erase(known.mapped());
        if (!server) {
            open = false;
            callbacks.disconnected(local_id);
        } else if (known) {
            callbacks.disconnected(known.mapped());
        }
    }

    // ENet notices silence only when a retransmission falls due, and those back off, so it can be twice as
    // late.
    void DropSilentPeers() {
        next_sweep = Clock::Time() + kSilenceCheckSeconds;
        // Collected first, because Drop erases from the maps that are being walked.
        std::vector<ENetPeer*> silent;
        for (const auto& [peer, deadline] : strangers) {
            if (Clock::Time() > deadline)
                silent.push_back(peer);
        }
        for (const auto& [peer, id] : ids) {
            if (ENET_TIME_DIFFERENCE(host->serviceTime, peer->lastReceiveTime) > kSilenceMilliseconds)
                silent.push_back(peer);
        }
        for (ENetPeer* peer : silent) {
            if (open)
                Drop(peer);
        }
    }

    const Callbacks& callbacks;
    Bytes hello;
    std::unordered_map<ENetPeer*, ClientId> ids;
    std::unordered_map<ENetPeer*, double> strangers;  ///< Not yet approved, with their deadlines.
    std::deque<Bytes> to_self;
    bool delivering = false;
    // Set by Send alone; a Hello or Welcome leaves when the host is next serviced.
    bool unflushed = false;
    long ticks = 0;
    double next_sweep = 0;
    enet_uint32 closed_at = 0;
};

UdpTransport::UdpTransport(Callbacks callbacks) : callbacks(std::move(callbacks)) {
    enet_initialize();
}

UdpTransport::~UdpTransport() {
    if (link && link->open) {
        link->Close();
        closing.push_back(link);
    }
    FinishClosing();
}

Result<> UdpTransport::StartServer(const std::string& listen_ip, std::uint16_t port) {
    return Start(listen_ip, port, /*server=*/true, /*client=*/false, {});
}

// The host's own payload does not travel: it is put to `approve` here, before this returns and
// outside Poll. A refusal withholds `connected`, but the server keeps running.
Result<> UdpTransport::StartHost(const std::string& listen_ip, std::uint16_t port, ByteView payload) {
    Result<> started = Start(listen_ip, port, /*server=*/true, /*client=*/true, {});
    if (started && callbacks.approve(kServerId, payload))
        callbacks.connected(kServerId);
    return started;
}

Result<> UdpTransport::StartClient(const std::string& server_ip, std::uint16_t port, ByteView payload) {
    return Start(server_ip, port, /*server=*/false, /*client=*/true, payload);
}

Result<> UdpTransport::Start(const std::string& ip, std::uint16_t port, bool server, bool client,
                             ByteView payload) {
    if (IsServer() || IsClient())
        return Failure{"the network is already running"};
    ENetAddress address{.host = 0, .port = port};
    if (enet_address_set_host_ip(&address, ip.c_str()) != 0)
        return Failure{"\"" + ip + "\" is not an IPv4 address"};
    if (server)
        FinishClosing();  // an earlier run may still hold the port

    // A client binds no address and needs one peer. The single channel keeps messages of different
    // names in order among themselves, and the zeros set no bandwidth limit.
    ENetHost* host =
        enet_host_create(server ? &address : nullptr, server ? ENET_PROTOCOL_MAXIMUM_PEER_ID : 1, 1, 0, 0);
    if (!host)
        return Failure{std::generic_category().message(errno)};
    link = std::make_shared<Link>(host, callbacks, server, client, payload);
    // This only begins the connection; success or failure is reported by callbacks from later
    // Polls.
    if (!server)
        link->Greet(enet_host_connect(host, &address, 1, 0));
    return {};
}

void UdpTransport::Shutdown() {
    const auto ending = link;
    if (ending)
        ending->DeliverToSelf();
    // Delivering may have run a callback that shut down already. The link is then closed, and
    // `link` may be a new run that must be left alone.
    if (ending && ending->open) {
        ending->Close();
        closing.push_back(ending);
        link = nullptr;
    }
}

void UdpTransport::FinishClosing() {
    // Blocks, for each old link until its peers have confirmed or a second has passed since its
    // own Close.
    for (const auto& old : std::exchange(closing, {})) {
        while (!old->Linger(/*wait_milliseconds=*/5)) {
        }
    }
}

void UdpTransport::Poll() {
    // Linger runs no callbacks, so the list cannot change while it is being swept.
    std::erase_if(closing, [](const auto& old) { return old->Linger(0); });
    // A copy, because a callback may shut the link down or start another.
    if (const auto current = link)
        current->Poll();
    // Looks at `link` and not at the copy, since a callback may have put a new run there.
    if (link && !link->open)
        link = nullptr;
}

void UdpTransport::Flush() {
    if (link)
        link->Flush();
}

void UdpTransport::Send(std::string_view name, std::span<const ClientId> targets, ByteView payload) {
    if (!link || !link->open || name.size() > UINT8_MAX || payload.size() > kMaxPayloadBytes)
        return;
    // Kind, length of the name, name, payload: a name of 4 bytes with a payload of 10 makes 16.
    ByteWriter frame(2 + name.size() + payload.size());
    frame.Write(Frame::Message);
    frame.Write(static_cast<std::uint8_t>(name.size()));
    frame.WriteBytes(AsBytes(name));
    frame.WriteBytes(payload);
    link->Send(targets, frame.View());
}

bool UdpTransport::IsServer() const {
    return link && link->open && link->server;
}

bool UdpTransport::IsClient() const {
    return link && link->open && link->client;
}

// A host counts as connected from its start, a plain client once the Welcome has entered the
// server among its peers.
bool UdpTransport::IsConnectedClient() const {
    return IsClient() && (link->server || !link->peers.empty());
}

// Also 0 on a client that is not approved yet, so the id alone does not tell a server from a
// client.
ClientId UdpTransport::GetLocalId() const {
    return link ? link->local_id : kServerId;
}

std::vector<ClientId> UdpTransport::GetClientIds() const {
    std::vector<ClientId> result;
    if (!IsServer())
        return result;
    // A host's own connection has no peer and must be added by hand. It comes first, and the
    // others follow in ascending order.
    if (link->client)
        result.push_back(kServerId);
    for (const auto& [id, peer] : link->peers)
        result.push_back(id);
    return result;
}

std::uint16_t UdpTransport::GetListenPort() const {
    return IsServer() ? link->host->address.port : 0;
}

double UdpTransport::GetLocalTime() const {
    return link ? Clock::Time() - link->started_at : 0;
}

double UdpTransport::GetServerTime() const {
    return link ? Clock::Time() - link->server_started_at : 0;
}

}  // namespace Vyrmane
