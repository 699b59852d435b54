/*
 * Exercises hosting, joining, messaging and refusal over real local sockets. `Witness` turns what
 * the network raises into one string, so a test compares order, number and payload sizes at once.
 * The network is one object per process, so a second party is a child process from `StartGuest`, a
 * `UdpTransport` of its own or a bare ENet host. The last two are outside the app's loop and have
 * to be polled by hand beside it. In each test the `TestApp` is made before its `Witness`.
 */
#include <enet/enet.h>
#include <gtest/gtest.h>

#include "accounts/authenticator.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "platform/http_listener.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

/// Writes down what the network raises, and the sizes of the messages named "data".
struct Witness : Tracked {
    // Each entry ends with a space, so entries cannot run together and `ends_with` can wait for
    // one. The handlers are registered under `this` as their owner.
    Witness() {
        network.onConnect.Add(this, [this] { events += "connect "; });
        network.onDisconnect.Add(this, [this] { events += "disconnect "; });
        network.onClientJoin.Add(this, [this](ClientId id) {
            // The join handler relies on the approved data being there already when the event is
            // raised.
            guest = id;
            events += "join:" + network.GetApprovedData(id)->username + " ";
        });
        network.onClientQuit.Add(this, [this] { events += "quit "; });
        network.Messaging().ListenMsg("data", this, [this](ClientId, ByteReader& reader) {
            // Only the number of unread bytes is noted: an int shows as 4, an empty message as 0.
            events += std::to_string(reader.Remaining()) + " ";
        });
    }

    VyrNetwork& network = VyrNetwork::Get();
    std::string events;
    // Stays 0 until someone joins, which a test can wait for, and keeps the last id after that
    // guest has quit.
    ClientId guest = 0;
};

/// A game in a process of its own that connects as `name`, acts once it is let in, and quits.
ChildProcess StartGuest(std::uint16_t port, const std::string& name,
                        const std::function<void(TestApp&)>& act) {
    // Captures by copy, as the body runs in the other process. The exit code carries the result
    // back: 1 if the guest was not let in, 0 once it has acted and left.
    return ChildProcess([=] {
        TestApp app;
        VyrNetwork& network = VyrNetwork::Get();
        // An empty name skips the login, so the guest connects without introducing a user.
        if (!name.empty())
            Authenticator::Get()->LoginTest(name);
        network.StartClient("localhost", port);
        app.PollUntil([&] { return !network.IsConnecting(); });
        if (!network.IsConnected())
            return 1;
        act(app);
        network.Disconnect();
        return 0;
    });
}

TEST(Network, AnOfflineHostHearsItselfInsideTheSend) {
    TestApp app;
    Witness witness;
    NetworkMessaging& messaging = witness.network.Messaging();
    // Nobody is hosting yet, so this message is lost and leaves no entry.
    messaging.SendInt("data", 0, 1);
    witness.network.StartHostOffline();
    EXPECT_TRUE(witness.network.IsHost() && witness.network.IsConnected() && !witness.network.IsOnline());

    messaging.SendInt("data", 0, 1);
    messaging.SendInt("data", 5, 1);
    // The host is listed twice and hears it once, as the single 8; client 5 does not exist and is
    // passed over.
    messaging.SendUInt64("data", std::vector<ClientId>{0, 0, 5}, 1);
    {
        // The inner listener takes the place of the first and goes with its scope. The first does
        // not come back, so the empty message after the block adds no "0".
        Scope later;
        messaging.ListenMsg("data", &later, [&](ClientId, ByteReader&) { witness.events += "replaced "; });
        messaging.SendEmpty("data", 0);
    }
    messaging.SendEmpty("data", 0);
    witness.network.Disconnect();
    witness.network.Disconnect();
    EXPECT_EQ(witness.events, "connect 4 8 replaced disconnect ");
}

TEST(Network, AHostHearsItselfEvenAsItLeaves) {
    TestApp app;
    Witness witness;
    witness.network.StartHost(0);
    witness.network.Messaging().SendIntAll("data", 1);
    app.Step();
    // No step runs between this send and the disconnect, yet the message must be heard, and before
    // the disconnect.
    witness.network.Messaging().SendEmpty("data", 0);
    witness.network.Disconnect();
    EXPECT_EQ(witness.events, "connect 4 0 disconnect ");
}

TEST(Network, EachConnectAndDisconnectIsRaisedOnce) {
    TestApp app;
    Witness witness;
    witness.network.StartHost(0);
    // Hosting twice changes nothing, while going offline below first ends the online session. That
    // gives two pairs of events, and the repeated disconnect adds none.
    witness.network.StartHost(0);
    EXPECT_TRUE(witness.network.IsHost() && witness.network.IsOnline());
    witness.network.StartHostOffline();
    EXPECT_FALSE(witness.network.IsOnline());
    witness.network.Disconnect();
    witness.network.Disconnect();
    EXPECT_EQ(witness.events, "connect disconnect connect disconnect ");
}

TEST(Network, TicksAndTheServersTimeReachItsClients) {
    TestApp app;
    Witness witness;
    int ticks = 0;
    witness.network.onTick.Add(&witness, [&] { ++ticks; });
    witness.network.StartServer(0);
    app.Advance(10);
    // Ten seconds divided by the length of a tick, give or take the one at the edge.
    EXPECT_NEAR(ticks, 10 / VyrNetwork::DeltaTick(), 1);

    // A transport of its own, because the network object of this process is already the server.
    UdpTransport client({
        .approve = [](ClientId, ByteView) { return false; },
        .connected = [](ClientId) {},
        .disconnected = [](ClientId) {},
        .received = [](ClientId, std::string_view, ByteView) {},
        .tick = [] {},
    });
    ASSERT_TRUE(client.StartClient("127.0.0.1", witness.network.Port(),
                                   NetworkTool::NetSerialize(ConnectionData{"7", "哪吒", {}})));
    ASSERT_TRUE(app.PollUntil([&] {
        client.Poll();
        client.Flush();
        return client.IsConnectedClient();
    }));
    EXPECT_NE(client.GetLocalId(), kServerId);
    // The client's own clock has only just started, while the server time it is told is past the
    // ten seconds advanced above. This shows that the two clocks are kept apart.
    EXPECT_LT(client.GetLocalTime(), 5);
    EXPECT_NEAR(client.GetServerTime(), witness.network.LocalTime(), 0.5);
    EXPECT_GT(client.GetServerTime(), 10);

    // The client is still polled after shutting down, until the server has noticed that it left.
    client.Shutdown();
    EXPECT_TRUE(app.PollUntil([&] {
        client.Poll();
        return witness.events.ends_with("quit ");
    }));
}

TEST(Network, AForwardedPayloadIsWholeAndSkipsItsSource) {
    TestApp app;
    Witness witness;
    witness.network.StartHost(0);
    NetworkMessaging& messaging = witness.network.Messaging();
    // Three of the six bytes are read first, and a forwarded message must still carry all six. Two
    // calls give one "6", since the second names the host as the source and passes it over.
    ByteReader half_read(AsBytes("abcdef"));
    half_read.ReadBytes(3);
    messaging.Forward("data", kServerId, half_read);
    messaging.ForwardAll("data", kServerId, half_read);
    app.Step();
    EXPECT_EQ(witness.events, "connect 6 ");
}

TEST(Network, TheOnlineAddressIsWhatTheEchoServiceAnswers) {
    TestApp app;
    EXPECT_FALSE(app.Await(NetworkTool::GetOnlineIp()));
    // Answers each caller with the address it came from, on whatever free port the system gives
    // for 0.
    const auto echo = HttpListener::Start(
        "127.0.0.1", 0, [](HttpExchange& exchange) { exchange.reply_body = exchange.remote_address; });
    NetworkData::Get().ip_echo_url = "http://127.0.0.1:" + std::to_string((*echo)->GetPort());
    EXPECT_EQ(app.Await(NetworkTool::GetOnlineIp()), "127.0.0.1");
}

TEST(Network, ATakenPortLeavesItStopped) {
    TestApp app;
    Witness witness;
    // Needs no handlers: it only has to hold the port while both starts below fail.
    UdpTransport other({});
    ASSERT_TRUE(other.StartServer("0.0.0.0", 0));

    witness.network.StartHost(other.GetListenPort());
    witness.network.StartServer(other.GetListenPort());
    EXPECT_FALSE(witness.network.IsActive());
    EXPECT_EQ(witness.events, "");
    EXPECT_TRUE(app.log.Contains("Cannot open port"));
}

TEST(Network, AnUnansweredAttemptEndsWithoutAnEvent) {
    TestApp app;
    Witness witness;
    witness.network.StartClient("127.0.0.1", FreeUdpPort());
    EXPECT_TRUE(witness.network.IsConnecting());
    // One second past the handshake limit, after which the attempt is given up. It never was a
    // connection, so no disconnect may be raised either.
    app.Advance(UdpTransport::kHandshakeSeconds + 1);
    EXPECT_FALSE(witness.network.IsActive());
    EXPECT_EQ(witness.events, "");
}

TEST(Network, MessagesOfAnySizeArriveInOrderAndBeforeTheQuit) {
    const std::uint16_t port = FreeUdpPort();
    // The port is picked beforehand because the guest starts first and must know where the server
    // will be.
    ChildProcess guest = StartGuest(port, "哪吒", [](TestApp& app) {
        Witness witness;
        // Only a server sends to a list.
        NetworkMessaging::Get().SendObject("data", std::vector<ClientId>{kServerId}, MsgInt{5});
        // Small and largest messages alternate, so a large one that was overtaken would show in
        // the order. The last is one byte over the limit and must not arrive.
        for (const size_t size : {size_t{1}, VyrNetwork::MsgSizeMax, size_t{2}, VyrNetwork::MsgSizeMax + 1})
            NetworkMessaging::Get().SendBytes("data", kServerId, Bytes(size));
        // This witness was made after the connection, so its first entry can only be the message
        // the server sends below.
        app.PollUntil([&] { return !witness.events.empty(); });
        // Sent right before the guest disconnects: both must still arrive, and ahead of the quit.
        NetworkMessaging::Get().SendBytes("data", kServerId, Bytes(50'000));
        NetworkMessaging::Get().SendBytes("data", kServerId, Bytes(3));
    });
    TestApp app;
    Witness witness;
    witness.network.StartServer(port);

    ASSERT_TRUE(app.PollUntil([&] { return witness.events.ends_with(" 2 "); })) << witness.events;
    witness.network.Messaging().SendEmpty("data", witness.guest);
    ASSERT_TRUE(app.PollUntil([&] { return witness.events.ends_with("quit "); }));
    EXPECT_EQ(witness.events, "connect join:哪吒 1 1048576 2 50000 3 quit ");
    // The data of a guest is dropped once it has left.
    EXPECT_EQ(witness.network.GetApprovedData(witness.guest), nullptr);
}

TEST(Network, OnlyNamedAndAcceptedUsersAreLetIn) {
    const std::uint16_t port = FreeUdpPort();
    const auto idle = [](TestApp&) {};
    ChildProcess nameless = StartGuest(port, "", idle);
    ChildProcess banned = StartGuest(port, "蚩尤", idle);
    ChildProcess welcome = StartGuest(port, "哪吒", idle);
    TestApp app;
    Witness witness;
    // Set before the server starts, so that nobody is let in unchecked. An empty name would pass
    // this rule, so the nameless guest has to be refused by the network itself.
    witness.network.checkApproval = [](ClientId, const ConnectionData& data) {
        return data.username != "蚩尤";
    };
    witness.network.StartServer(port);

    // An exit code of 0 counts as true here, because the test is whether the optional holds a
    // value.
    ASSERT_TRUE(
        app.PollUntil([&] { return nameless.ExitCode() && banned.ExitCode() && welcome.ExitCode(); }));
    EXPECT_EQ(nameless.ExitCode(), 1);
    EXPECT_EQ(banned.ExitCode(), 1);
    EXPECT_EQ(welcome.ExitCode(), 0);
    EXPECT_EQ(witness.events, "connect join:哪吒 quit ");
}

TEST(Network, AVanishedPeerIsNoticed) {
    const std::uint16_t port = FreeUdpPort();
    ChildProcess guest = StartGuest(port, "哪吒", [](TestApp& app) { app.PollUntil([] { return false; }); });
    TestApp app;
    Witness witness;
    witness.network.StartServer(port);
    ASSERT_TRUE(app.PollUntil([&] { return witness.guest != 0; }));

    // A killed process cannot say goodbye, so the server has only the silence to go by.
    guest.Signal(SIGKILL);
    ASSERT_TRUE(app.PollUntil([&] { return guest.ExitCode().has_value(); }));
    app.Step();
    enet_time_set(enet_time_get() + 9000);  // the wire keeps real time, so its clock is moved by hand too
    app.Advance(1);
    EXPECT_EQ(witness.events, "connect join:哪吒 quit ");
}

TEST(Network, APeerThatNeverIntroducesItselfIsDropped) {
    TestApp app;
    Witness witness;
    witness.network.StartServer(0);
    // A bare ENet host completes the connection on the wire and then sends nothing, which the
    // game's own client would not do.
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> mute(enet_host_create(nullptr, 1, 1, 0, 0),
                                                                       enet_host_destroy);
    ENetAddress address{.host = 0, .port = witness.network.Port()};
    enet_address_set_host_ip(&address, "127.0.0.1");
    enet_host_connect(mute.get(), &address, 1, 0);
    // Takes at most one event per call without waiting, and drops it if it is of another kind.
    const auto hears = [&](ENetEventType type) {
        ENetEvent event;
        return enet_host_service(mute.get(), &event, 0) > 0 && event.type == type;
    };

    ASSERT_TRUE(app.PollUntil([&] { return hears(ENET_EVENT_TYPE_CONNECT); }));
    EXPECT_TRUE(app.StepUntil([&] { return hears(ENET_EVENT_TYPE_DISCONNECT); },
                              UdpTransport::kHandshakeSeconds + 1));
    // The one entry is the server's own start: a peer that was never approved raises neither a
    // join nor a quit.
    EXPECT_EQ(witness.events, "connect ");
}

TEST(Network, AHelloLargerThanARealOneIsRefused) {
    TestApp app;
    Witness witness;
    witness.network.StartServer(0);
    const auto hello = [](size_t extra) {
        return NetworkTool::NetSerialize(ConnectionData{"7", "哪吒", Bytes(extra)});
    };
    // What is left for `extra` once the rest of the hello is paid for. This is exact only as long
    // as the rest does not grow with it, which the case one byte larger checks.
    const size_t largest_extra = VyrNetwork::kMaxHelloBytes - hello(0).size();

    // The third hello is as large as an ordinary message may be, and must be refused all the same
    // because a hello has a smaller limit.
    for (const auto& [extra, approved] : {std::pair{largest_extra, true},
                                          {largest_extra + 1, false},
                                          {VyrNetwork::MsgSizeMax - hello(0).size(), false}}) {
        SCOPED_TRACE(extra);
        // Empty while undecided. A disconnect counts as a refusal only if no connect came before
        // it, so a later one cannot undo an approval.
        std::optional<bool> let_in;
        UdpTransport peer({
            .approve = nullptr,
            .connected = [&](ClientId) { let_in = true; },
            .disconnected = [&](ClientId) { let_in = let_in.value_or(false); },
            .received = [](ClientId, std::string_view, ByteView) {},
            .tick = [] {},
        });
        ASSERT_TRUE(peer.StartClient("127.0.0.1", witness.network.Port(), hello(extra)));
        ASSERT_TRUE(app.PollUntil([&] {
            peer.Poll();
            return let_in.has_value();
        }));
        EXPECT_EQ(let_in, approved);
        if (approved)
            EXPECT_EQ(witness.network.GetApprovedData(witness.guest)->extra.size(), extra);
    }
    EXPECT_TRUE(witness.events.starts_with("connect join:哪吒 ")) << witness.events;
    // The first "join:" begins at index 8, right after "connect ", so a search from 10 finds only
    // a second one.
    EXPECT_EQ(witness.events.find("join:", 10), std::string::npos) << witness.events;
}

TEST(Network, APacketOverTheLimitIsRefusedByTheTransport) {
    TestApp app;
    Witness witness;
    witness.network.StartServer(0);
    // Written to directly through ENet, so that no limit on the sending side stops the oversized
    // packet.
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> raw(enet_host_create(nullptr, 1, 1, 0, 0),
                                                                      enet_host_destroy);
    ENetAddress address{.host = 0, .port = witness.network.Port()};
    enet_address_set_host_ip(&address, "127.0.0.1");
    ENetPeer* peer = enet_host_connect(raw.get(), &address, 1, 0);
    bool welcomed = false;
    const auto pump = [&] {
        ENetEvent event;
        // Empties the event queue on each turn. The hello goes out as soon as the wire is
        // connected, and the first packet back is taken as the welcome.
        while (enet_host_service(raw.get(), &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                ByteWriter hello;
                hello.Write(std::uint8_t{1});
                hello.WriteBytes(NetworkTool::NetSerialize(ConnectionData{"7", "哪吒", {}}));
                enet_peer_send(peer, 0, enet_packet_create(hello.View().data(), hello.View().size(), 1));
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                welcomed = true;
                // ENet hands a received packet over to the caller, who has to destroy it.
                enet_packet_destroy(event.packet);
            }
        }
    };
    // A message frame as the transport writes it: its kind, the length of the name, the name, the payload.
    const auto send = [&](size_t payload_size) {
        ByteWriter frame;
        frame.Write(std::uint8_t{3});
        frame.Write(std::uint8_t{4});
        frame.WriteBytes(AsBytes("data"));
        frame.WriteBytes(Bytes(payload_size));
        enet_peer_send(peer, 0, enet_packet_create(frame.View().data(), frame.View().size(), 1));
    };

    ASSERT_TRUE(app.PollUntil([&] {
        pump();
        return welcomed;
    }));
    // The largest payload must pass although the frame around it is longer, so the limit does not
    // count the header.
    send(VyrNetwork::MsgSizeMax);
    ASSERT_TRUE(app.PollUntil([&] {
        pump();
        return witness.events.ends_with("1048576 ");
    })) << witness.events;

    // A name can take up to 255 bytes, as its length is one byte. This payload is one more than
    // the limit plus that room, so no name could make the packet acceptable.
    send(VyrNetwork::MsgSizeMax + UINT8_MAX + 1);
    // The condition is never met, so this runs for its full time and gives a wrongly accepted
    // message the chance to show up.
    app.PollUntil(
        [&] {
            pump();
            return false;
        },
        1);
    EXPECT_EQ(witness.events, "connect join:哪吒 1048576 ");
}

}  // namespace
}  // namespace Vyrmane::Testing
