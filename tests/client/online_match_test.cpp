// Games in processes of their own against a server in this one, whose clock the test can hurry.

#include <gtest/gtest.h>

#include "accounts/authenticator.h"
#include "client/game_client.h"
#include "client/game_client_matchmaker.h"
#include "core/content/gameplay_data.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "platform/files.h"
#include "server/game_server.h"
#include "server/server_manager.h"
#include "server/server_matchmaker.h"
#include "support/core/fixture_content.h"
#include "support/match/scripted_player.h"
#include "support/platform/child_process.h"
#include "tools/scene_nav.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;

// For waits that depend on other processes: the go file may come late and a match takes its time.
// Polls without this value use the helper's own limit.
constexpr double kPatienceSeconds = 300;

// Player searches through the matchmaker, Watcher looks up the match of "b" and enters as an
// observer, and Returner skips the search, taking the match uid from a file to rejoin under the
// same name.
enum class Role { Player, Watcher, Returner };

/// Finds its match through the matchmaker, plays or watches it to the end, and prints what it saw. A player
/// keeps what it was told in `told_file`, from which a returner takes it.
int RunGame(std::uint16_t port, const std::string& name, Role role, const std::string& go_file,
            const std::string& told_file = "") {
    TestApp app;
    LoadFixtureContent();
    RegisterWindowlessScenes();
    NetworkData::Get().port = port;
    VyrNetwork::Get().Auth().LoginTest(name);
    SceneNav::GoTo("Menu");
    app.Step();
    // Only the existence of the go file counts; the test writes it empty. This lets the test
    // decide when each process begins its search, although all were started together.
    app.PollUntil([&] { return Files::Exists(go_file); }, kPatienceSeconds);

    Client::MatchLaunch& launch = GameClient::Launch();
    std::string& uid = launch.game_settings.game_uid;
    // This is a reference into the launch settings, so the handlers below choose the match to
    // enter just by writing to it. It is emptied first because a non-empty uid is the sign that an
    // answer has come.
    uid.clear();
    GameClientMatchmaker& matchmaker = *GameClientMatchmaker::Get();
    matchmaker.onMatchmaking.Add(
        &app, [&](const MatchmakingResult* result) { uid = result ? result->game_uid : ""; });
    // Relies on the match of "b" being listed, which holds because the test releases the watcher
    // only after "b" has printed what it sees.
    matchmaker.onMatchList.Add(&app, [&](const MatchList& list) { uid = list.items.at(0).game_uid; });
    if (role == Role::Player)
        matchmaker.StartMatchmaking("u_test", 2);
    else if (role == Role::Watcher)
        matchmaker.RefreshMatchList("b");
    else
        uid = Files::Read(told_file).value.value_or("");
    app.PollUntil([&] { return !uid.empty(); });
    // Written before the game is entered, and so before the "sees" line is printed. The test kills
    // this process only after seeing that line, by which time the returner's file is complete.
    if (role == Role::Player && !told_file.empty() && !Files::Write(told_file, AsBytes(uid)))
        return 1;

    launch.game_settings.game_type = role == Role::Watcher ? GameType::Observer : GameType::Multiplayer;
    launch.player_settings.deck = UserDeckData(*GameplayData::Get().share_deck);
    // For the watcher this makes GetPlayer() the seat of "b", which is why its output also begins
    // with "sees b".
    launch.observe_user = "b";
    SceneNav::GoTo("Game");
    app.Step();
    // A handle rather than a reference, because the client can disappear when it gives up on the
    // server; the poll then ends and the process reports failure with 1.
    const Handle<GameClient> client = GameClient::Get();
    app.PollUntil([&] { return !client || (client->IsReady() && client->GetGameData()->HasStarted()); });
    if (!client)
        return 1;
    Log::Info("sees {} with {} cards", client->GetPlayer()->username, client->GetPlayer()->cards_all.size());

    // The first "b" only sits there, so the state holds still until it has been replaced.
    if (name != "b" || role == Role::Returner)
        client->GetObject().Add<ScriptedPlayer>(0.01F);
    app.PollUntil([&] { return client->HasEnded(); }, kPatienceSeconds);
    Log::Info("winner {}", client->GetGameData()->current_player);
    return 0;
}

/// The match server and the matchmaker of one process, on the fixture content with players of `hp_start`.
Server::ServerManager& StartServer(TestApp& app, std::uint16_t port, int hp_start) {
    LoadFixtureContent();
    GameplayData::Edit().hp_start = hp_start;
    NetworkData::Get().port = port;
    SceneObject& object = SceneObject::Create("Server");
    // The match server and the matchmaker get the same tickets, built on one secret. With a secret
    // each, they could not agree on a seat.
    const Server::SeatTickets tickets(Server::SeatTickets::MakeSecret());
    auto& server = object.Add<Server::ServerManager>("server", "", tickets);
    object.Add<Server::ServerMatchmaker>(std::vector<std::string>{}, tickets);
    app.Step();
    return server;
}

TEST(OnlineMatch, TwoFindEachOtherOneIsKilledAndReturnsAndAThirdWatchesToTheEnd) {
    const std::uint16_t port = FreeUdpPort();
    const TempDir signals;
    const auto file = [&](const char* name) { return Files::Join(signals.Path(), name); };
    // The children are created before this process has an app or a server of its own. Each builds
    // its own app in RunGame and then waits for its go file; "a" and "b" share one and so start
    // together.
    ChildProcess a([&] { return RunGame(port, "a", Role::Player, file("players")); });
    ChildProcess b([&] { return RunGame(port, "b", Role::Player, file("players"), file("told")); });
    ChildProcess watcher([&] { return RunGame(port, "c", Role::Watcher, file("watcher")); });
    ChildProcess b_again([&] { return RunGame(port, "b", Role::Returner, file("returner"), file("told")); });

    TestApp app;
    Server::ServerManager& server = StartServer(app, port, 8);

    ASSERT_TRUE(Files::Write(file("players"), {}));
    ASSERT_TRUE(app.PollUntil([&] { return b.HasPrinted("sees b"); })) << b.Output();
    ASSERT_TRUE(Files::Write(file("watcher"), {}));
    ASSERT_TRUE(app.PollUntil([&] { return watcher.HasPrinted("sees b"); })) << watcher.Output();

    // The match is found through the watcher's connection, so it is the very one that the watcher
    // was sent to.
    Server::GameServer& match = *server.GetGame(server.GetClientByUser("c")->game_uid);
    const Game& game = *match.GetGameData();
    // Moves the server's clock on by an extra 0.3 while effects are resolving, so the test does
    // not sit through those pauses in real time. The clocks of the child processes are left alone.
    const auto skip_pauses = [&] {
        if (match.GetGameplay().IsResolving())
            App::Get().Step(0.3);
    };
    // On the turn of "b", who does nothing, and with nothing resolving, the card count stays put,
    // so the number read after the kill is the one the returner must report.
    ASSERT_TRUE(app.PollUntil([&] {
        skip_pauses();
        return game.IsPlayerActionTurn(match.GetPlayer("b")) && !match.GetGameplay().IsResolving();
    }));

    // SIGKILL cannot be caught, so the process has no chance to say goodbye and the server must
    // cope with a player who just vanishes.
    b.Signal(SIGKILL);
    const std::string seen = fmt::format("sees b with {} cards", match.GetPlayer("b")->cards_all.size());
    ASSERT_TRUE(Files::Write(file("returner"), {}));
    ASSERT_TRUE(app.PollUntil([&] { return b_again.HasPrinted(seen); })) << b_again.Output();

    ASSERT_TRUE(app.PollUntil(
        [&] {
            skip_pauses();
            return game.HasEnded();
        },
        kPatienceSeconds));
    const std::string winner = fmt::format("winner {}", game.current_player);
    // The first "b" is left out because it was killed. The other three must have ended normally
    // and name the same winner as the server.
    for (ChildProcess* process : {&a, &b_again, &watcher}) {
        ASSERT_TRUE(app.PollUntil([&] { return process->ExitCode().has_value(); }));
        EXPECT_EQ(process->ExitCode(), 0);
        EXPECT_TRUE(process->HasPrinted(winner)) << process->Output();
    }
}

TEST(OnlineMatch, OneWhoStaysAwayLoses) {
    const std::uint16_t port = FreeUdpPort();
    const TempDir signals;
    const std::string go_file = Files::Join(signals.Path(), "players");
    ChildProcess a([&] { return RunGame(port, "a", Role::Player, go_file); });
    ChildProcess b([&] { return RunGame(port, "b", Role::Player, go_file); });

    TestApp app;
    // Only the abandon may end this match.
    Server::ServerManager& server = StartServer(app, port, 1000);

    ASSERT_TRUE(Files::Write(go_file, {}));
    ASSERT_TRUE(app.PollUntil([&] { return a.HasPrinted("sees a") && b.HasPrinted("sees b"); }))
        << a.Output() << b.Output();
    Server::GameServer& match = *server.GetGame(server.GetClientByUser("a")->game_uid);
    b.Signal(SIGKILL);
    // The absence has to be noticed before the clock is moved, or the time skipped below would not
    // count towards it.
    ASSERT_TRUE(app.PollUntil([&] { return !match.IsConnectedPlayer("b"); }));

    // Brackets the limit: one second before it the match still runs, and two seconds later, one
    // past the limit, it is over with "a" as the winner.
    app.Advance(Server::GameServer::win_expire_time - 1);
    EXPECT_FALSE(match.HasGameEnded());
    app.Advance(2);
    ASSERT_TRUE(match.HasGameEnded());
    EXPECT_EQ(match.GetGameData()->current_player, match.FindPlayerID("a"));
    ASSERT_TRUE(app.PollUntil([&] { return a.ExitCode().has_value(); }));
    EXPECT_EQ(a.ExitCode(), 0);
    EXPECT_TRUE(a.HasPrinted(fmt::format("winner {}", match.FindPlayerID("a")))) << a.Output();
}

}  // namespace
}  // namespace Vyrmane::Testing
