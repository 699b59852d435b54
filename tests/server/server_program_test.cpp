/*
 * Runs the server program as child processes and judges it by its exit code, its output and what
 * raw clients hear from it over real sockets. The first test covers starts that must fail and
 * stops by signal. The other two run a matchmaker and a match server apart, first with different
 * secrets and then with the same one: `PairOnLobby` gets each player's invitation from the lobby,
 * and the clients present it to the arena. The processes run at their own pace, so each step waits
 * for printed text, a connection or an answer before the next relies on it.
 */
#include <gtest/gtest.h>

#include "core/content/data_loader.h"
#include "platform/files.h"
#include "server/seat_tickets.h"
#include "support/backend/stub_backend.h"
#include "support/match/raw_client.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

// The child process binds its port some time after it was launched, so a client should connect
// only once this line is out.
bool WaitUntilListening(TestApp& app, const ChildProcess& server) {
    return app.PollUntil([&] { return server.HasPrinted("Start Server Port"); });
}

/// "a" and "b" search at the matchmaker on that port until they are paired; `told_a` and `told_b` are what
/// each was told.
void PairOnLobby(TestApp& app, std::uint16_t lobby_port, MatchmakingResult& told_a,
                 MatchmakingResult& told_b) {
    RawClient seeker_a(lobby_port, "a");
    RawClient seeker_b(lobby_port, "b");
    for (RawClient* client : {&seeker_a, &seeker_b})
        ASSERT_TRUE(app.PollUntil([&] { return client->IsConnected(); }));
    seeker_a.Send(MessageName::kMatchmaking, MsgMatchmaking{"a", "a", "", 2, 0, false, 2});
    seeker_b.Send(MessageName::kMatchmaking, MsgMatchmaking{"b", "b", "", 2, 0, false, 2});
    // It is b's request that completes the pair, so b's first answer already names the match. The
    // answer that a got while alone does not, which is why a asks again below and the second of
    // its results is the one kept.
    ASSERT_TRUE(app.PollUntil([&] { return !seeker_b.results.empty(); }));
    seeker_a.Send(MessageName::kMatchmaking, MsgMatchmaking{"a", "a", "", 2, 0, true, 2});
    ASSERT_TRUE(app.PollUntil([&] { return seeker_a.results.size() == 2; }));
    told_a = seeker_a.results[1];
    told_b = seeker_b.results[0];
}

/// The configuration of a library that offers no digest at all.
constexpr std::string_view kNoDigestsConfiguration =
    "openssl_conf = openssl_init\n"
    "[openssl_init]\n"
    "providers = providers\n"
    "[providers]\n"
    "null = null\n"
    "[null]\n"
    "activate = 1\n";

TEST(ServerProgram, SaysWhyItCannotStartAndStopsCleanlyWhenAsked) {
    TestApp app;
    const std::string port = std::to_string(FreeUdpPort());
    // This server holds the port for as long as the cases below run, which is what makes "Cannot
    // open port" come true. Waiting for its last start-up line makes sure that it has the port
    // before a rival tries.
    ChildProcess running("vyrmane-server", {"--port", port});
    ASSERT_TRUE(app.PollUntil([&] { return running.HasPrinted("Local authentication: True"); }));
    const TempDir folder;
    // The children read this file through `OPENSSL_CONF`, so `folder` has to outlive the loop over
    // the cases.
    const std::string no_digests = Files::Join(folder.Path(), "openssl.cnf");
    ASSERT_TRUE(Files::Write(no_digests, AsBytes(kNoDigestsConfiguration)));

    const struct {
        std::vector<std::string> arguments, environment;
        const char* reason;
    } cases[] = {
        {{"--port", port}, {}, "Cannot open port"},
        {{"--port", "99999"}, {}, "--port"},
        {{"--role", "referee"}, {}, "--role"},
        {{"--accounts", "api"}, {}, "VYRMANE_SERVER_PASSWORD"},
        {{"--role", "match"},
         {"VYRMANE_MATCH_SECRET=short"},
         "VYRMANE_MATCH_SECRET must be at least 16 bytes"},
        // Were it to start, the port taken would stop it.
        {{"--role", "match", "--port", port},
         {"VYRMANE_MATCH_SECRET=long enough to be accepted", "OPENSSL_CONF=" + no_digests},
         "HMAC-SHA-256, which VYRMANE_MATCH_SECRET needs, gives no right answer"},
        {{"--port", port}, {"OPENSSL_CONF=" + no_digests}, "HMAC-SHA-256"},
    };
    for (const auto& [arguments, environment, reason] : cases) {
        ChildProcess failing("vyrmane-server", arguments, environment);
        // The exit code is empty while the process still runs. Waiting for it first also means
        // that the comparison with 0 is about a real exit code, and that the reason has had its
        // time to be printed.
        ASSERT_TRUE(app.PollUntil([&] { return failing.ExitCode().has_value(); }));
        EXPECT_NE(failing.ExitCode(), 0);
        EXPECT_TRUE(failing.HasPrinted(reason)) << failing.Output();
    }

    // The first server has to be gone before the loop below, whose servers take the same port one
    // after the other.
    running.Signal(SIGTERM);
    ASSERT_TRUE(app.PollUntil([&] { return running.ExitCode().has_value(); }));
    EXPECT_EQ(running.ExitCode(), 0) << running.Output();

    // With neither `--role` nor `--game-server`, the default server gives no warning about the
    // secret; the two set-ups below must give it.
    EXPECT_FALSE(running.HasPrinted("VYRMANE_MATCH_SECRET"))
        << "a process that forms its matches and serves them";
    // Neither can protect a matched seat: one holds no secret, the other would send its players to servers
    // that cannot know the secret that it made up.
    for (const std::vector<std::string>& role : {std::vector<std::string>{"--role", "match"},
                                                 std::vector<std::string>{"--game-server", "localhost"}}) {
        std::vector<std::string> arguments{"--port", port};
        arguments.insert(arguments.end(), role.begin(), role.end());
        ChildProcess interrupted("vyrmane-server", arguments);
        ASSERT_TRUE(app.PollUntil([&] { return interrupted.HasPrinted("Local authentication: True"); }));
        EXPECT_TRUE(interrupted.HasPrinted("warning VYRMANE_MATCH_SECRET is not set"))
            << interrupted.Output();
        // SIGINT must lead to the same clean exit as the SIGTERM above.
        interrupted.Signal(SIGINT);
        ASSERT_TRUE(app.PollUntil([&] { return interrupted.ExitCode().has_value(); }));
        EXPECT_EQ(interrupted.ExitCode(), 0) << interrupted.Output();
    }
}

TEST(ServerProgram, AMatchServerWithAnotherSecretSeatsNobodyOnItsTicketsAndSaysWhy) {
    TestApp app;
    const std::uint16_t lobby_port = FreeUdpPort();
    ChildProcess lobby(
        "vyrmane-server",
        {"--role", "matchmaker", "--port", std::to_string(lobby_port), "--game-server", "localhost"},
        {"VYRMANE_MATCH_SECRET=the secret of the lobby"});
    ASSERT_TRUE(WaitUntilListening(app, lobby));
    const std::uint16_t arena_port = FreeUdpPort();
    ChildProcess arena("vyrmane-server", {"--role", "match", "--port", std::to_string(arena_port)},
                       {"VYRMANE_MATCH_SECRET=the secret of the arena\n"});
    ASSERT_TRUE(WaitUntilListening(app, arena));

    MatchmakingResult told_a, told_b;
    // An `ASSERT` inside a helper leaves only the helper. This wrapper ends the test as well, so
    // that empty results are not used further down.
    ASSERT_NO_FATAL_FAILURE(PairOnLobby(app, lobby_port, told_a, told_b));
    RawClient a(arena_port, "a");
    RawClient b(arena_port, "b");
    for (RawClient* client : {&a, &b})
        ASSERT_TRUE(app.PollUntil([&] { return client->IsConnected(); }));

    // Each then asks for a match of its own, whose answer follows that of the first request.
    for (const auto& [player, told] : {std::pair(&a, told_a.game_uid), std::pair(&b, told_b.game_uid)}) {
        // The first request carries a ticket that the arena did not make, and the second a plain
        // uid without any. A single `Connected`, in the match of the player's own, therefore shows
        // that the first request gave no seat.
        player->Join(told);
        player->Join(player->name + "'s own");
    }
    for (RawClient* player : {&a, &b}) {
        ASSERT_TRUE(app.PollUntil([&] { return player->seat.has_value(); })) << arena.Output();
        EXPECT_EQ(player->Count(GameAction::Connected), 1);
        EXPECT_EQ(player->GetState()->game_uid, player->name + "'s own");
    }
    // One copy of the output serves both searches, so that their positions can be compared.
    const std::string output = arena.Output();
    const std::string_view warning =
        "which VYRMANE_MATCH_SECRET did not mark: the matchmaker's secret differs";
    EXPECT_NE(output.find(warning), std::string::npos) << output;
    // Two players were turned away, yet the first and the last occurrence are the same one.
    EXPECT_EQ(output.find(warning), output.rfind(warning)) << "once";
}

TEST(ServerProgram, AMatchmakerAndAGameServerRunApartAndTheMatchIsReportedOnce) {
    TestApp app;
    DataLoader::Unload();
    DataLoader::LoadData();
    StubBackend backend(AssetPath("content"));
    // The arena logs in with this account through its environment, while a and b need theirs so
    // that the match can be reported under their names.
    backend.AddUser("referee", "s3cret", StubBackend::kServer);
    backend.AddUser("a", "x");
    backend.AddUser("b", "x");

    const std::string secret = "VYRMANE_MATCH_SECRET=the same for the lobby and the arena";
    const std::uint16_t lobby_port = FreeUdpPort();
    ChildProcess lobby(
        "vyrmane-server",
        {"--role", "matchmaker", "--port", std::to_string(lobby_port), "--game-server", "localhost"},
        {secret});
    ASSERT_TRUE(WaitUntilListening(app, lobby));
    const std::uint16_t arena_port = FreeUdpPort();
    ChildProcess arena("vyrmane-server",
                       {"--role", "match", "--port", std::to_string(arena_port), "--accounts", "api",
                        "--api-url", backend.Url()},
                       {"VYRMANE_SERVER_USER=referee", "VYRMANE_SERVER_PASSWORD=s3cret", secret});
    // Listening alone is not enough here: the arena must also have logged in at the backend before
    // it can report a match.
    ASSERT_TRUE(app.PollUntil([&] { return arena.HasPrinted("API authentication: True"); }))
        << arena.Output();

    MatchmakingResult told_a, match;
    ASSERT_NO_FATAL_FAILURE(PairOnLobby(app, lobby_port, told_a, match));
    RawClient a(arena_port, "a");
    RawClient b(arena_port, "b");
    // This client connects under the name "a" as well, so only the ticket can tell it from the
    // real player.
    RawClient stranger(arena_port, "a");
    for (RawClient* client : {&a, &b, &stranger})
        ASSERT_TRUE(app.PollUntil([&] { return client->IsConnected(); }));
    EXPECT_EQ(match.server_url, "localhost");

    // The stranger in a's name is there first, with the uid that anyone can list.
    const std::string uid = Server::SeatTickets::MatchUid(match.game_uid);
    // These requests leave before those of a and b. If the uid alone were enough, the stranger
    // would hold one of the two seats and could be counted as ready.
    stranger.Join(uid);
    stranger.GetReady();
    a.Join(told_a.game_uid);
    b.Join(match.game_uid);
    for (RawClient* player : {&a, &b}) {
        ASSERT_TRUE(app.PollUntil([&] { return player->seat.has_value(); })) << arena.Output();
        player->GetReady();
    }
    ASSERT_TRUE(app.PollUntil([&] { return backend.GetMatches().size() == 1; })) << arena.Output();
    // The second resignation comes when the match may already be decided, and must not lead to
    // another report.
    a.Act(GameAction::Resign);
    a.Act(GameAction::Resign);
    ASSERT_TRUE(app.PollUntil([&] { return b.winner && backend.GetMatches()[0].completed; }));
    EXPECT_EQ(b.winner, b.seat);
    EXPECT_EQ(backend.GetMatches()[0].winner, "b");
    EXPECT_EQ(backend.GetMatches()[0].tid, uid);
    // The match was seen open and later completed, which takes two requests; a third would be a
    // repeated report.
    EXPECT_EQ(backend.GetRequests("/matches").size(), 2U);
    // Neither the account's password nor either player's ticket may turn up in the output.
    EXPECT_FALSE(arena.HasPrinted("s3cret"));
    for (const MatchmakingResult& told : {match, told_a})
        EXPECT_FALSE(arena.HasPrinted(Server::SeatTickets::Split(told.game_uid).ticket));
    // The stranger got neither a seat nor a single game message, so it could not even watch.
    EXPECT_FALSE(stranger.seat);
    EXPECT_TRUE(stranger.codes.empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
