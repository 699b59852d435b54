// From the hub into the real battle scene, and back.

#include <cstdlib>

#include "client/game_client.h"
#include "client/server_manager_local.h"
#include "core/content/level_data.h"
#include "menu_fixture.h"
#include "server/game_server.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;

// The order of the checks matters: the client does not exist until the battle scene is loaded, and
// its game data is read only once it is ready.
bool MatchHasStarted() {
    return GameClient::Get() && GameClient::Get()->IsReady() &&
           GameClient::Get()->GetGameData()->HasStarted();
}

class Launch : public MenuTest {
protected:
    // Expects the adventure panel to be open and opens it again at the end, so that it can be
    // called twice in a row.
    void WinLevelOne() {
        game.Tap("LevelUI");
        ASSERT_TRUE(game.StepUntil(MatchHasStarted));
        EXPECT_EQ(GameClient::Get()->GetPlayer()->char_deck, "") << "characters of an earlier match";
        EXPECT_EQ(GameClient::Get()->GetOpponentPlayer()->ai_level, LevelData::Get("level1")->ai_level)
            << "the level of an earlier solo match";
        // Ends the match on the local server with the player as winner, which saves playing it
        // out.
        Server::ServerManagerLocal::Get()->GetServer()->GetGameplay().EndGame(
            GameClient::Get()->GetPlayerID());
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("EndGamePanel/quit"); }));
        game.Tap("EndGamePanel/quit");
        WaitForHub();
        game.Tap("play_adventure");
    }

    /// Runs the current test a second time, as another player in a process of its own. Both do `search`
    /// against one server.
    void MeetAnotherGame(const std::function<void()>& search, GameMode mode) {
        // The variable tells the second process that it is the peer. Without it the peer would
        // start a server and a peer of its own, and so on without end.
        constexpr const char* kPortVariable = "VYRMANE_TEST_PEER_OF_PORT";
        constexpr double kPatienceSeconds = 300;
        const char* given_port = std::getenv(kPortVariable);
        const std::string port = given_port ? given_port : std::to_string(FreeUdpPort());

        // Declared outside the block below, so that both processes live until this function
        // returns.
        std::optional<ChildProcess> server;
        std::optional<ChildProcess> peer;
        if (!given_port) {
            server.emplace("vyrmane-server", std::vector<std::string>{"--port", port});
            // Neither game may search before the server is listening, so its start message is
            // awaited first.
            ASSERT_TRUE(game.PollUntil([&] { return server->HasPrinted("Start Server Port"); }));
            const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            peer.emplace("menu_tests", std::vector{"--gtest_filter=Launch." + test},
                         std::vector{kPortVariable + ("=" + port)});
        }

        NetworkData::Get().port = static_cast<std::uint16_t>(std::stoi(port));
        Boot(AuthenticatorType::LocalSave);
        Authenticator::Get()->LoginTest(given_port ? "bob" : kUser);
        OpenHub();
        // The two games take different decks, which lets the checks at the end tell whose
        // characters arrived on which side.
        game.Choose("deck_selector", given_port ? 1 : 2);
        search();
        ASSERT_TRUE(game.PollUntil(MatchHasStarted, kPatienceSeconds));
        // The peer just stays in the match, so that the first game still has an opponent while it
        // makes the checks.
        if (given_port) {
            game.PollUntil([] { return false; }, kPatienceSeconds);  // until the first game ends this one
            return;
        }

        const GameClient& client = *GameClient::Get();
        EXPECT_EQ(client.GetGameData()->settings.game_mode, mode);
        EXPECT_EQ(client.GetPlayer()->char_deck, "dahuang");
        EXPECT_EQ(client.GetOpponentPlayer()->username, "bob");
        EXPECT_EQ(client.GetOpponentPlayer()->char_deck, "longgong");
    }
};

TEST_F(Launch, AGuestPlaysSoloAndThenWinsALevelWhoseRewardComesOnce) {
    Boot(AuthenticatorType::LocalSave);
    game.Load("LoginMenu");
    game.Tap("offline_login_button");
    WaitForHub();

    // The deck and AI level of this solo match are meant to differ from those of the level, so
    // WinLevelOne can notice if they are carried over.
    game.Choose("deck_selector", 1);
    game.Tap("solo_simple");
    ASSERT_TRUE(game.StepUntil(MatchHasStarted));
    EXPECT_EQ(GameClient::Get()->GetPlayer()->char_deck, "longgong");
    EXPECT_EQ(GameClient::Get()->GetOpponentPlayer()->ai_level, 3);
    game.Tap("open_menu");
    game.Tap("menu_quit");
    WaitForHub();

    // Worked out once, before the loop. Both wins are compared with this same sum, so a reward
    // paid twice fails in the second round.
    const int coins_after = Profile().coins + LevelData::Get("level1")->reward_coins;
    game.Tap("play_adventure");
    EXPECT_FALSE(game.ShowsText("已通关"));
    for (int win = 0; win < 2; ++win) {
        WinLevelOne();
        game.Advance(0.5);
        EXPECT_TRUE(game.IsShown("LevelUI/completed"));
        EXPECT_EQ(Profile().coins, coins_after);
    }
}

TEST_F(Launch, TwoGamesMeetByJoinCode) {
    // Both processes run this same search. The code is typed in small letters and still has to
    // bring them together.
    const auto enter_code = [&] {
        game.Tap("play_code");
        game.Fill("code_field", "ab1");
        game.Tap("JoinCodePanel/join");
    };
    MeetAnotherGame(enter_code, GameMode::Casual);
}

TEST_F(Launch, TwoGamesMeetByRankedSearch) {
    MeetAnotherGame([&] { game.Tap("play_ranked"); }, GameMode::Ranked);
}

}  // namespace
}  // namespace Vyrmane::Testing
