// Whole games with web accounts, against the real server and the stand-in backend, each in its own process.

#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "battle/board/match_state.h"
#include "menu/menu_fixture.h"
#include "platform/files.h"
#include "support/match/raw_client.h"
#include "support/match/scripted_player.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

// The limit of a single Await, not of a whole test.
constexpr double kPatienceSeconds = 500;

// Drives one game in this process against a backend and a server in processes of their own.
// StartServices must come before LogIn, since it fills in the address and port that the game and
// the server use. Members are destroyed in reverse order, so the rival goes first and the backend
// last.
class Online : public MenuTest {
protected:
    /// The backend has the accounts "alice", "bob" and "carol"; the first two are friends.
    void StartServices() {
        constexpr std::string_view kListening = "Listening on http://";
        // With port 0 the system picks a free port, so the address has to be read from what the
        // backend prints.
        backend_process.emplace("vyrmane-stub-backend", std::vector<std::string>{"--port", "0"},
                                std::vector{fmt::format("VYRMANE_STUB_PASSWORD={}", kPassword)});
        ASSERT_TRUE(game.PollUntil([&] { return backend_process->HasPrinted("Password:"); }));
        const std::string output = backend_process->Output();
        const size_t address = output.find(kListening) + kListening.size();
        // Keeps what lies between the prefix and the next semicolon, as in "host:4321" from
        // "host:4321;". It is stored before StartServer, which passes it on.
        NetworkData::Get().api_url = output.substr(address, output.find(';', address) - address);
        NetworkData::Get().port = FreeUdpPort();
        StartServer();
    }

    // Apart from StartServices so that a test can replace the server alone: the port and the
    // backend's address are taken from NetworkData again, so a game that is still running finds
    // the new one at the old place.
    void StartServer() {
        const NetworkData& network = NetworkData::Get();
        server.emplace("vyrmane-server",
                       std::vector<std::string>{"--port", std::to_string(network.port), "--accounts", "api",
                                                "--api-url", network.api_url},
                       std::vector<std::string>{"VYRMANE_SERVER_USER=server",
                                                fmt::format("VYRMANE_SERVER_PASSWORD={}", kPassword)});
        ASSERT_TRUE(game.PollUntil([&] { return server->HasPrinted("API authentication: True"); }));
    }

    void LogIn(const std::string& name) {
        // The account type is set before the network is first asked for and before the menu loads,
        // so that both find web accounts.
        NetworkData::Get().auth_type = AuthenticatorType::Api;
        VyrNetwork::Get();
        game.Load("LoginMenu");
        ASSERT_TRUE(WaitToTap("login_user"));
        game.Fill("login_user", name);
        game.Fill("login_password", kPassword);
        game.Tap("login_button");
        WaitForHub();
    }

    /// These waits are long, so they run at a game's frame rate rather than flat out.
    bool Await(const std::function<bool()>& done) {
        // The sleep sits inside the condition, so PollUntil, which calls it over and over, is
        // slowed to one check a frame. Even a condition that already holds costs one frame.
        const auto done_after_a_frame = [&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(TestApp::kFrameSeconds));
            return done();
        };
        return game.PollUntil(done_after_a_frame, kPatienceSeconds);
    }

    bool WaitToTap(std::string_view path) {
        return Await([&] { return game.CanTap(path); });
    }
    bool WaitForMatch() { return WaitToTap("open_menu") && Client::ReadyGame(); }

    void Resign() {
        game.PressKey(Key::Escape);
        game.TapText("认输");
    }

    /// Alice in a match against a peer that does nothing.
    void StartMatch() {
        StartServices();
        LogIn(kUser);
        rival.emplace(NetworkData::Get().port, "bob");
        ASSERT_TRUE(Await([&] { return rival->IsConnected(); }));
        // Alice goes through the menus, while the rival sends the bare messages. Her code "AB1"
        // and his group "code_AB1" have to name the same code for the two to be paired.
        game.Tap("play_code");
        game.Fill("code_field", "AB1");
        game.Tap("JoinCodePanel/join");
        // The request is repeated every half second until the latest answer is a success, since
        // earlier answers may only say that no partner is there yet. A hundred answers without one
        // end the attempt.
        while (rival->results.empty() || !rival->results.back().success) {
            rival->Send(MessageName::kMatchmaking,
                        MsgMatchmaking{"bob", "bob", "code_AB1", 2, 1000, true, 20});
            game.PollUntil([] { return false; }, 0.5);
            ASSERT_LT(rival->results.size(), 100U) << "the two were not paired";
        }
        rival->Join(rival->results.back().game_uid);
        // The rival must have a seat before he reports that he is ready, and Alice's match opens
        // only after that.
        ASSERT_TRUE(Await([&] { return rival->seat.has_value(); }));
        rival->GetReady();
        ASSERT_TRUE(WaitForMatch());
    }

    /// The part of either player, in a process of its own. It waits for the watcher, who makes `signal_file`.
    void PlayRanked(const std::string& name, const std::string& signal_file) {
        LogIn(name);
        // Read before the match, as the rewards are checked as differences from these.
        const int coins_before = Profile().coins;
        const int elo_before = Profile().elo;
        game.Tap("play_ranked");
        ASSERT_TRUE(WaitForMatch());
        // The parent process looks for these exact words, and for "won the match" below, in the
        // output.
        fmt::print(stderr, "in the match\n");
        // Neither player moves before the watcher is in, or the match could be over before she
        // arrives.
        ASSERT_TRUE(Await([&] { return Files::Exists(signal_file); }));
        SceneObject::Create("Player").Add<ScriptedPlayer>(0.1F);
        // At the server's pace a match takes minutes, so it is played out only on request.
        if (name == "carol" && !std::getenv("VYRMANE_WHOLE_MATCH")) {
            // Carol gives up once the second turn is reached, so both the ending and the rewards
            // are still played through.
            ASSERT_TRUE(Await([] { return Client::KnownGame()->turn_count >= 2; }));
            Resign();
        }

        ASSERT_TRUE(WaitToTap("EndGamePanel/quit"));
        const bool won = game.TextOf("winner_text") == "胜利";
        const int coins = won ? StubBackend::kWinCoins : StubBackend::kLossCoins;
        const int xp = won ? StubBackend::kWinXp : StubBackend::kLossXp;
        // Polled, since the two lines need not show their final numbers as soon as the panel can
        // be tapped.
        EXPECT_TRUE(game.PollUntil([&] {
            return game.TextOf("coins_text") == fmt::format("+ {} 金币", coins) &&
                   game.TextOf("xp_text") == fmt::format("+ {} 经验", xp);
        }));
        game.Tap("EndGamePanel/quit");
        WaitForHub();
        EXPECT_EQ(Profile().coins, coins_before + coins);
        EXPECT_EQ(Profile().elo, elo_before + (won ? StubBackend::kEloStep : -StubBackend::kEloStep));
        fmt::print(stderr, "{} the match\n", won ? "won" : "lost");
    }

    std::optional<ChildProcess> backend_process;
    std::optional<ChildProcess> server;
    std::optional<RawClient> rival;
};

TEST_F(Online, TwoGamesPlayRankedToTheRewardWhileAFriendWatches) {
    // The test runs in three processes. The parent is the watcher and starts the same test twice
    // more with this variable set; those two only play their part and return.
    if (const char* name = std::getenv("VYRMANE_TEST_PLAYER")) {
        NetworkData::Get().port = static_cast<std::uint16_t>(std::stoi(std::getenv("VYRMANE_TEST_PORT")));
        NetworkData::Get().api_url = std::getenv("VYRMANE_TEST_API");
        return PlayRanked(name, std::getenv("VYRMANE_TEST_SIGNAL"));
    }

    ASSERT_NO_FATAL_FAILURE(StartServices());
    const auto start_player = [](std::string_view name) {
        return ChildProcess("/proc/self/exe", {"--gtest_filter=Online.TwoGamesPlayRanked*"},
                            {fmt::format("VYRMANE_TEST_PLAYER={}", name),
                             fmt::format("VYRMANE_TEST_PORT={}", NetworkData::Get().port),
                             "VYRMANE_TEST_API=" + NetworkData::Get().api_url,
                             "VYRMANE_TEST_SIGNAL=" + DataPath("watching")});
    };
    ChildProcess bob = start_player("bob");
    ChildProcess carol = start_player("carol");
    LogIn(kUser);
    // An early exit also ends the wait, so a player that failed is reported at once with its
    // output instead of after the full patience.
    ASSERT_TRUE(Await([&] { return bob.HasPrinted("in the match") || bob.ExitCode(); }));
    ASSERT_FALSE(bob.ExitCode()) << bob.Output() << carol.Output();

    game.Tap("hub_friends");
    Settle();
    // Bob is Alice's only friend, so the one line to watch is his, and she sees the match from his
    // side.
    game.Tap("FriendLine/watch");
    ASSERT_TRUE(WaitForMatch());
    EXPECT_EQ(game.TextOf("own_panel/pname"), "bob");
    EXPECT_TRUE(Client::ReadyGame()->settings.IsRanked());
    // Only the file's existence counts, so it can be empty. It is the go-ahead for both players.
    ASSERT_TRUE(Files::Write(DataPath("watching"), {}));

    ASSERT_TRUE(WaitToTap("EndGamePanel/quit"));
    ASSERT_TRUE(Await([&] { return bob.ExitCode() && carol.ExitCode(); }));
    EXPECT_EQ(bob.ExitCode(), 0) << bob.Output();
    EXPECT_EQ(carol.ExitCode(), 0) << carol.Output();
    // Compares two booleans: exactly one of the players must have won.
    EXPECT_NE(bob.HasPrinted("won the match"), carol.HasPrinted("won the match"));
    EXPECT_EQ(game.TextOf("winner_text"), bob.HasPrinted("won the match") ? "胜利" : "失败");
    // A watcher earns nothing, so the reward line stays empty.
    EXPECT_EQ(game.TextOf("coins_text"), "");
    game.Tap("EndGamePanel/quit");
    WaitForHub();
}

TEST_F(Online, WithTheServerKilledThePlayerCanLeaveForTheHub) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    server->Signal(SIGKILL);
    ASSERT_TRUE(WaitToTap("ConnectionPanel/quit"));
    game.Advance(20);  // through attempts to connect again
    // The way out must still work after the game has spent 20 seconds trying to connect again.
    game.Tap("ConnectionPanel/quit");
    WaitForHub();
    EXPECT_EQ(game.TextOf("hub_username"), kUser);
}

TEST_F(Online, AServerThatComesBackWithoutTheMatchSendsThePlayerToTheHub) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // The old process goes before the new one starts, as both use the same port.
    server.reset();
    ASSERT_NO_FATAL_FAILURE(StartServer());
    // Its secret is new, so it cannot check the ticket that she brings back, and seats her nowhere.
    ASSERT_TRUE(Await([&] { return server->HasPrinted("connecting to game"); }));
    ASSERT_TRUE(Await([&] { return server->HasPrinted("VYRMANE_MATCH_SECRET did not mark"); }));
    // Nothing is tapped here: the game has to leave the lost match for the hub by itself.
    game.Advance(10);
    WaitForHub();
    EXPECT_TRUE(game.CanTap("play_ranked"));
}

TEST_F(Online, AMatchOutlivesABackendThatHangsAndIsKilled) {
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // A stopped process keeps its connections open but answers nothing, which is a different
    // failure from the kill further down, where they break.
    backend_process->Signal(SIGSTOP);
    Resign();
    ASSERT_TRUE(WaitToTap("EndGamePanel/quit"));
    EXPECT_EQ(game.TextOf("winner_text"), "失败");
    // Frames go on, here and on the server, while both wait for an answer.
    EXPECT_TRUE(ApiClient::Get()->IsBusy());
    // The rival learns the result although the backend has not answered about the match.
    EXPECT_TRUE(rival->winner);

    backend_process->Signal(SIGKILL);
    game.Tap("EndGamePanel/quit");
    // Being able to tap this shows that the game is back at the hub without a backend, and the
    // solo match below then starts without one too.
    ASSERT_TRUE(WaitToTap("solo_simple"));
    EXPECT_FALSE(server->ExitCode());
    game.Tap("solo_simple");
    EXPECT_TRUE(WaitForMatch());
}

}  // namespace
}  // namespace Vyrmane::Testing
