/*
 * Runs the match client without windows, for the most part against a server living in the same
 * process. A test first edits the launch settings or NetworkData, then calls Enter or StartMatch,
 * because the Game scene works from those values when it comes up. From there it plays the match
 * out with a scripted player, sends messages straight from the host's server, or ends the game by
 * hand, and compares what the client holds with what the server or the saved account says.
 */
#include "client/game_client.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "client/game_client_matchmaker.h"
#include "client/game_snapshot_tool.h"
#include "client/reward_manager.h"
#include "client/server_manager_local.h"
#include "core/content/gameplay_data.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "server/game_server.h"
#include "support/backend/await_reply.h"
#include "support/backend/stub_backend.h"
#include "support/core/fixture_content.h"
#include "support/match/raw_client.h"
#include "support/match/scripted_player.h"
#include "support/platform/child_process.h"
#include "tools/scene_nav.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;

class MatchClient : public testing::Test {
protected:
    // The fixture content is loaded first because the lines after it edit or copy from that data.
    // The members app and launch are already built here, although they are declared at the end of
    // the class, since member initialisers run before the constructor's body.
    MatchClient() {
        LoadFixtureContent();
        GameplayData::Edit().ai_type = AIType::Random;
        NetworkData::Get().port = FreeUdpPort();
        RegisterWindowlessScenes();
        launch.player_settings.deck = launch.ai_settings.deck = UserDeckData(*GameplayData::Get().share_deck);
    }

    GameClient& Enter() {
        // Drops the connection of an earlier match, so a test may call Enter several times. The
        // client is fetched only after the step that carries out the change of scene, which makes
        // the returned reference the new scene's client.
        VyrNetwork::Get().Disconnect();
        SceneNav::GoTo("Game");
        app.Step();
        return *GameClient::Get();
    }

    GameClient& StartMatch() {
        GameClient& client = Enter();
        // An EXPECT rather than an ASSERT, since ASSERT needs a function returning void. After a
        // timeout the failure is noted and the client is returned all the same.
        EXPECT_TRUE(app.StepUntil([&] { return client.IsYourTurn(); }, 120));
        return client;
    }

    static Server::GameServer& Host() { return *Server::ServerManagerLocal::Get()->GetServer(); }

    // Expects a match to be under way. The scripted player sits on the client's own object and
    // plays through it, and at the end both sides' states are encoded and compared as a whole, so
    // a difference anywhere in the encoded state fails the test.
    void PlayToTheEnd() {
        GameClient& client = *GameClient::Get();
        client.GetObject().Add<ScriptedPlayer>(0.6F);
        ASSERT_TRUE(app.StepUntil([&] { return client.HasEnded(); }, 7200));
        EXPECT_EQ(client.GetGameData()->Encode(), Host().GetGameData()->Encode());
    }

    // Skips the playing: the server declares the winner itself, where 0 is the player's seat and 1
    // the AI's. The final step gives the result time to reach the client and its reward handling.
    void EndAdventure(int winner) {
        launch.game_settings.game_type = GameType::Adventure;
        launch.game_settings.level = "first";
        StartMatch();
        Host().GetGameplay().EndGame(winner);
        app.Step(2);
    }

    TestApp app;
    Client::MatchLaunch& launch = GameClient::Launch();
};

TEST_F(MatchClient, PlaysAWholeSoloMatchOfflineAndAsAHost) {
    for (const SoloType solo_type : {SoloType::Offline, SoloType::UseNetwork}) {
        NetworkData::Get().solo_type = solo_type;
        GameClient& client = StartMatch();
        EXPECT_EQ(VyrNetwork::Get().IsOnline(), solo_type == SoloType::UseNetwork);
        EXPECT_EQ(client.GetPlayer()->username, "Player");
        EXPECT_TRUE(client.GetOpponentPlayer()->is_ai);

        int played = 0;
        std::vector<int> winners;
        // Counts only plays whose card the client could find, as the event is also raised with
        // null for an unknown uid.
        client.onCardPlayed.Add(&client, [&](Card* card, Slot) { played += card != nullptr; });
        client.onGameEnd.Add(&client, [&](int winner) { winners.push_back(winner); });
        PlayToTheEnd();
        app.Step();
        EXPECT_GT(played, 2);
        // Comparing with a vector of one element also proves that the end was announced exactly
        // once. After the end, current_player holds the winner.
        EXPECT_EQ(winners, std::vector{client.GetGameData()->current_player});
    }
    EXPECT_EQ(app.log.Problems(), "");
}

TEST_F(MatchClient, SurvivesRefreshesThatNameNothingOrCarryNothing) {
    GameClient& client = StartMatch();
    // No step may come between here and the check on this pointer, as the state it points into is
    // replaced further down and lives only to the end of the frame.
    const Player* held = client.GetPlayer();
    int nulls = 0;
    client.onCardPlayed.Add(&client, [&](Card* card, Slot) { nulls += !card; });

    // No card has this uid, so the event arrives with null: once here, while a state exists, and
    // once more below, after the empty refresh has taken the state away. That makes the 2
    // expected.
    Host().SendToAll(GameAction::CardPlayed, MsgPlayCard{"nobody", {}});
    Host().SendToAll(GameAction::RefreshAll);
    EXPECT_TRUE(client.IsReady()) << "a short message changes nothing";
    Host().SendToAll(GameAction::RefreshAll, MsgRefreshAll{});
    Host().SendToAll(GameAction::CardPlayed, MsgPlayCard{"nobody", {}});

    EXPECT_EQ(nulls, 2);
    EXPECT_FALSE(client.IsReady() || client.IsYourTurn() || client.GetPlayer());
    EXPECT_EQ(held->username, "Player") << "a replaced state lives until the end of the frame";
}

TEST_F(MatchClient, AStateWithoutTheShownSeatCountsAsNone) {
    GameClient& client = StartMatch();
    const auto three_seats = std::make_shared<Game>("m", 3);
    three_seats->players[2].username = launch.observe_user = "third";
    // The message gives the seat as -1, so the client has to find it by name: observe_user is
    // "third", which is seat 2 of the three.
    Host().SendToAll(GameAction::Connected, MsgAfterConnected{true, -1, three_seats});
    ASSERT_EQ(client.GetPlayerID(), 2);
    // Sends the host's real match, which has no seat 2. The client must then report that it is not
    // ready instead of reading past the end of the seats.
    Host().RefreshAll();
    EXPECT_FALSE(client.IsReady());
}

TEST_F(MatchClient, AGuestCannotSpeakForTheServerOrHandTheHostToTheAI) {
    NetworkData::Get().solo_type = SoloType::UseNetwork;
    launch.game_settings.game_type = GameType::HostP2P;
    GameClient& host = Enter();
    ASSERT_TRUE(app.StepUntil([&] { return host.IsReady(); }));
    app.Step(2);
    // With seat 0 no longer ready, its being ready cannot be what keeps the guest's AI settings
    // away from it.
    Host().GetGameData()->players[0].ready = false;

    RawClient guest(NetworkData::Get().port, "guest");
    ASSERT_TRUE(app.PollUntil([&] { return guest.IsConnected(); }));
    guest.Join("any");
    guest.Act(GameAction::PlayerSettingsAI, launch.ai_settings);
    // An empty refresh is what makes a client lose its state, so the host would stop being ready
    // if it accepted this one from a guest.
    guest.Send(MessageName::kRefresh, GameAction::RefreshAll, MsgRefreshAll{});
    // Sent last and waited for, so that the two messages before it have had their chance to do
    // harm when the checks run.
    guest.Act(GameAction::ChatMessage, MsgChat{0, "hi"});
    ASSERT_TRUE(app.PollUntil([&] { return !guest.chat.empty(); }));

    EXPECT_EQ(guest.seat, 1);
    EXPECT_TRUE(host.IsReady());
    EXPECT_FALSE(Host().GetGameData()->players[0].is_ai);
}

TEST_F(MatchClient, WithoutAServerItGivesUpTheMatchAndTheSearch) {
    launch.game_settings.game_type = GameType::Multiplayer;
    Enter();
    // Brackets the time limit: after 9.9 the client is still waiting in the Game scene, and at
    // 10.2 it must be back in the Menu.
    app.Advance(9.9);
    EXPECT_EQ(SceneNav::GetCurrentScene(), "Game");
    app.Advance(0.3);
    ASSERT_EQ(SceneNav::GetCurrentScene(), "Menu");

    auto& matchmaker = *Client::GameClientMatchmaker::Get();
    int stops = 0;
    // A null result means the search has stopped; counting those shows that giving up is reported
    // once and not repeated.
    matchmaker.onMatchmaking.Add(&matchmaker, [&](const MatchmakingResult* result) { stops += !result; });
    matchmaker.StartMatchmaking("", 2);
    app.Advance(6);
    EXPECT_FALSE(matchmaker.IsMatchmaking());
    EXPECT_EQ(stops, 1);
}

TEST_F(MatchClient, ASnapshotIsPlayedOnToTheEnd) {
    EXPECT_FALSE(GameSnapshotTool::SaveCurrent());
    GameClient& first = StartMatch();
    const std::string older = GameSnapshotTool::SaveCurrent(" ").value();
    app.Advance(2);
    const std::string hand_card = first.GetPlayer()->cards_hand.at(0)->uid;
    const std::string newer = GameSnapshotTool::SaveCurrent(" 残局 ").value();
    // The later snapshot comes first in the list.
    EXPECT_EQ(GameSnapshotTool::ListAll(), (std::vector{newer, older}));
    // A blank label falls back to "snapshot", while the other one only loses the spaces around it.
    EXPECT_EQ(GameSnapshotTool::Load(older)->label + GameSnapshotTool::Load(newer)->label, "snapshot残局");

    // The pending name serves one start only: the next match takes it up and clears it, so a later
    // match begins afresh.
    GameSnapshotTool::SetPendingLoad(newer);
    EXPECT_TRUE(StartMatch().GetPlayer()->GetHandCard(hand_card));
    EXPECT_EQ(GameSnapshotTool::PendingLoadFilename(), "");
    PlayToTheEnd();

    std::filesystem::remove_all(app.DataDir());
    EXPECT_FALSE(GameSnapshotTool::SaveCurrent());
}

TEST_F(MatchClient, AnAdventureRewardsItsFirstWinOnly) {
    Authenticator& auth = VyrNetwork::Get().Auth();
    app.Await(auth.Login("a"));
    const UserData before = *app.Await(auth.LoadUserData());

    // The order matters: a loss gives nothing and must not use up the reward, the first win earns
    // it, and the second win finds it already taken.
    for (const auto& [winner, rewarded] : {std::pair{1, false}, {0, true}, {0, false}}) {
        EndAdventure(winner);
        EXPECT_EQ(Client::RewardManager::Get()->IsRewardGained(), rewarded);
    }
    // Signing out and in again makes the comparison use the account as it was stored, not the copy
    // the matches worked on.
    auth.Logout();
    app.Await(auth.Login("a"));
    const UserData saved = *app.Await(auth.LoadUserData());
    const LevelData& level = *LevelData::Get("first");
    EXPECT_EQ(saved.coins, before.coins + level.reward_coins);
    EXPECT_EQ(saved.xp, before.xp + level.reward_xp);
    EXPECT_EQ(saved.GetCardQuantity("giant", "plain"), before.GetCardQuantity("giant", "plain") + 1)
        << "a reward card comes in the default variant";
    EXPECT_EQ(saved.GetPackQuantity("standard"), before.GetPackQuantity("standard") + 1);
    EXPECT_TRUE(saved.HasReward("first"));

    app.Await(auth.Login("b"));
    app.Await(auth.LoadUserData());
    // Puts a directory with something in it where the account's file would go, so the write fails.
    // It is made only after the account has been loaded, so that saving is the step that breaks.
    std::filesystem::create_directories(DataPath("b.user/in the way"));
    EndAdventure(0);
    EXPECT_FALSE(Client::RewardManager::Get()->IsRewardGained()) << "it could not be saved";
}

TEST_F(MatchClient, AWebAccountStaysSignedInAcrossScenesAndAsksTheBackendForItsReward) {
    StubBackend backend;
    const StubUser user = backend.AddUser("a", "secret");
    backend.Answer("/users/rewards/gain/", 200, "{}");
    NetworkData::Get().auth_type = AuthenticatorType::Api;
    NetworkData::Get().api_url = backend.Address();
    NetworkData::Get().api_https = false;
    Authenticator& auth = VyrNetwork::Get().Auth();
    ASSERT_TRUE(AwaitReply(app, auth.Login("a", "secret")));
    AwaitReply(app, auth.LoadUserData());

    // The level of an earlier adventure, still in the settings, rewards no other kind of match.
    launch.game_settings.level = "first";
    for (const auto& [type, mode] : {std::pair{GameType::Multiplayer, GameMode::Ranked},
                                     {GameType::Multiplayer, GameMode::Casual},
                                     {GameType::Solo, GameMode::Casual},
                                     {GameType::Observer, GameMode::Ranked}}) {
        launch.game_settings.game_type = type;
        launch.game_settings.game_mode = mode;
        GameClient& client = Enter();
        // Raised by hand with the client's own seat as the winner: even a win must not ask for a
        // reward in these kinds of match.
        client.onGameEnd.Raise(client.GetPlayerID());
        // Waiting for the API client to be idle lets a request sent by mistake arrive, so that the
        // empty list checked below means something.
        ASSERT_TRUE(PollForReply(app, [] { return !ApiClient::Get()->IsBusy(); }));
        EXPECT_FALSE(Client::RewardManager::Get()->IsRewardGained()) << static_cast<int>(type);
    }
    EXPECT_TRUE(backend.GetRequests("/users/rewards/gain/").empty());

    launch.game_settings.game_type = GameType::Adventure;
    launch.game_settings.level = "first";
    GameClient& client = Enter();
    ASSERT_TRUE(app.PollUntil([&] { return client.IsReady() && client.GetGameData()->HasStarted(); }));
    // The name still belongs to the account after several scene changes and disconnects.
    EXPECT_EQ(client.GetPlayer()->username, "a");
    Host().GetGameplay().EndGame(0);
    ASSERT_TRUE(PollForReply(app, [] { return Client::RewardManager::Get()->IsRewardGained(); }));
    EXPECT_EQ(backend.GetRequests("/users/rewards/gain/" + user.id).at(0).body, R"({"reward":"first"})");
}

}  // namespace
}  // namespace Vyrmane::Testing
