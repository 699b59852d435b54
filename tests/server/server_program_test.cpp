#include <gtest/gtest.h>

#include "core/content/data_loader.h"
#include "support/backend/stub_backend.h"
#include "support/match/raw_client.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

bool WaitUntilListening(TestApp& app, const ChildProcess& server) {
    return app.PollUntil([&] { return server.HasPrinted("Start Server Port"); });
}

TEST(ServerProgram, SaysWhyItCannotStartAndStopsCleanlyWhenAsked) {
    TestApp app;
    const std::string port = std::to_string(FreeUdpPort());
    ChildProcess running("vyrmane-server", {"--port", port});
    ASSERT_TRUE(app.PollUntil([&] { return running.HasPrinted("Local authentication: True"); }));

    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--port", port}, "Cannot open port"},
        {{"--port", "99999"}, "--port"},
        {{"--role", "referee"}, "--role"},
        {{"--accounts", "api"}, "VYRMANE_SERVER_PASSWORD"},
    };
    for (const auto& [arguments, reason] : cases) {
        ChildProcess failing("vyrmane-server", arguments);
        ASSERT_TRUE(app.PollUntil([&] { return failing.ExitCode().has_value(); }));
        EXPECT_NE(failing.ExitCode(), 0);
        EXPECT_TRUE(failing.HasPrinted(reason)) << failing.Output();
    }

    running.Signal(SIGTERM);
    ASSERT_TRUE(app.PollUntil([&] { return running.ExitCode().has_value(); }));
    EXPECT_EQ(running.ExitCode(), 0) << running.Output();

    ChildProcess interrupted("vyrmane-server", {"--port", port, "--role", "matchmaker"});
    ASSERT_TRUE(app.PollUntil([&] { return interrupted.HasPrinted("Start Server Port"); }));
    interrupted.Signal(SIGINT);
    ASSERT_TRUE(app.PollUntil([&] { return interrupted.ExitCode().has_value(); }));
    EXPECT_EQ(interrupted.ExitCode(), 0) << interrupted.Output();
}

TEST(ServerProgram, AMatchmakerAndAGameServerRunApartAndTheMatchIsReportedOnce) {
    TestApp app;
    DataLoader::Unload();
    DataLoader::LoadData();
    StubBackend backend(AssetPath("content"));
    backend.AddUser("referee", "s3cret", StubBackend::kServer);
    backend.AddUser("a", "x");
    backend.AddUser("b", "x");

    const std::uint16_t lobby_port = FreeUdpPort();
    ChildProcess lobby("vyrmane-server", {"--role", "matchmaker", "--port", std::to_string(lobby_port),
                                          "--game-server", "localhost"});
    ASSERT_TRUE(WaitUntilListening(app, lobby));
    const std::uint16_t arena_port = FreeUdpPort();
    ChildProcess arena("vyrmane-server",
                       {"--role", "match", "--port", std::to_string(arena_port), "--accounts", "api",
                        "--api-url", backend.Url()},
                       {"VYRMANE_SERVER_USER=referee", "VYRMANE_SERVER_PASSWORD=s3cret"});
    ASSERT_TRUE(app.PollUntil([&] { return arena.HasPrinted("API authentication: True"); }))
        << arena.Output();

    RawClient seeker_a(lobby_port, "a");
    RawClient seeker_b(lobby_port, "b");
    RawClient a(arena_port, "a");
    RawClient b(arena_port, "b");
    for (RawClient* client : {&seeker_a, &seeker_b, &a, &b})
        ASSERT_TRUE(app.PollUntil([&] { return client->IsConnected(); }));
    for (RawClient* seeker : {&seeker_a, &seeker_b}) {
        seeker->Send(MessageName::kMatchmaking,
                     MsgMatchmaking{seeker->name, seeker->name, "", 2, 0, false, 2});
        ASSERT_TRUE(app.PollUntil([&] { return !seeker->results.empty(); }));
    }
    const MatchmakingResult match = seeker_b.results[0];
    EXPECT_EQ(match.server_url, "localhost");

    for (RawClient* player : {&a, &b}) {
        player->Join(match.game_uid);
        player->GetReady();
    }
    ASSERT_TRUE(app.PollUntil([&] { return backend.GetMatches().size() == 1; })) << arena.Output();
    a.Act(GameAction::Resign);
    a.Act(GameAction::Resign);
    ASSERT_TRUE(app.PollUntil([&] { return b.winner && backend.GetMatches()[0].completed; }));
    EXPECT_EQ(b.winner, b.seat);
    EXPECT_EQ(backend.GetMatches()[0].winner, "b");
    EXPECT_EQ(backend.GetRequests("/matches").size(), 2U);
    EXPECT_FALSE(arena.HasPrinted("s3cret"));
}

}  // namespace
}  // namespace Vyrmane::Testing
