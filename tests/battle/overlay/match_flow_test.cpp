// The menu, the end panel and the connection, offline and online.

#include <list>

#include <gtest/gtest.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "battle/overlay/end_game_panel.h"
#include "client/server_manager_local.h"
#include "core/content/network_data.h"
#include "core/state/game_action.h"
#include "net/vyr_network.h"
#include "server/game_server.h"
#include "server/server_manager.h"
#include "support/backend/stub_backend.h"
#include "support/battle/test_battle.h"
#include "support/match/raw_client.h"
#include "support/platform/child_process.h"
#include "tools/scene_nav.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;

class MatchFlow : public testing::Test, public TestBattle {
protected:
    // Ends the match directly on the local server, without playing it out, so it works only
    // offline. The winner is a seat, or -1 for a draw. It returns once the end panel is fully
    // visible.
    void EndWith(int winner) {
        Server::ServerManagerLocal::Get()->GetServer()->GetGameplay().EndGame(winner);
        ASSERT_TRUE(StepUntil([&] { return UI::EndGamePanel::Get()->IsFullyVisible(); }, 5));
    }
};

TEST_F(MatchFlow, RestartBeginsANewMatchAndQuitLeavesForTheMenu) {
    StartMatch();
    // A mark on the old match: the 20 read after the restart can then only come from a new one.
    Seat(0).hp = 5;
    Sync();
    PressKey(Key::Escape);
    Advance(0.3);
    Tap("menu_back");
    Advance(0.3);
    EXPECT_FALSE(IsShown("menu_panel"));

    Tap("open_menu");
    Tap("menu_restart");
    // Gives the restart two frames to begin. Asked at once, the load panel could still be missing
    // in the old scene and the wait would end too early.
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return !IsShown("LoadPanel"); }, 10));
    EXPECT_EQ(TextOf("own_panel/hp_txt"), "20");

    Tap("open_menu");
    Tap("menu_quit");
    Advance(1.2);
    EXPECT_EQ(SceneNav::GetCurrentScene(), "Menu");
    // Leaving must also close the network, not just change the scene.
    EXPECT_FALSE(VyrNetwork::Get().IsActive());
}

TEST_F(MatchFlow, AWonAdventureCountsUpItsReward) {
    // The launch settings are read when the match starts, so they come before StartMatch.
    GameClient::Launch().game_settings.game_type = GameType::Adventure;
    GameClient::Launch().game_settings.level = "level1";
    StartMatch();
    Await(Authenticator::Get()->LoadUserData());
    EndWith(0);
    // The numbers count up, so they are read only when they have had time to reach their final 100
    // and 200.
    Advance(1);
    EXPECT_EQ(TextOf("winner_text"), "胜利");
    EXPECT_EQ(TextOf("coins_text"), "+ 100 金币");
    EXPECT_EQ(TextOf("xp_text"), "+ 200 经验");
    // Seat 0 has won, so the glow lies behind the viewer's own avatar.
    EXPECT_EQ(Get("winner_glow").GetPosition(), Get("player_avatar").GetPosition());

    Tap("EndGamePanel/quit");
    Advance(1.2);
    EXPECT_EQ(SceneNav::GetCurrentScene(), "Menu");
}

TEST_F(MatchFlow, ADrawHasNoWinnerAndNoReward) {
    StartMatch();
    // With -1 there is no winning seat: the glow stays hidden and the reward text is empty.
    EndWith(-1);
    EXPECT_EQ(TextOf("winner_text"), "平局");
    EXPECT_FALSE(IsShown("winner_glow"));
    EXPECT_EQ(TextOf("coins_text"), "");
}

/// A dedicated server in a process of its own. It is a base so that it starts before the window exists.
struct RemoteServer {
    // Declared before the process on purpose: members are initialised in this order, and the
    // lambda below reads the port.
    const std::uint16_t port = FreeUdpPort();
    ChildProcess process{[this] {
        TestApp app;
        DataLoader::Unload();
        DataLoader::LoadData();
        NetworkData::Get().port = port;
        SceneObject::Create("Server").Add<Server::ServerManager>("server", "");
        app.Step();
        // Printed only after the first step, when the server exists; the tests wait for this word
        // before they connect.
        Log::Info("listening");
        // The condition never holds, so the server runs until the 300 real seconds are up, and
        // even a forgotten process ends by itself.
        app.PollUntil([] { return false; }, /*real_seconds=*/300);
        return 0;
    }};
};

// Bases are destroyed in reverse order, so the server process also outlasts the peers and the
// client's scene.
class OnlineFlow : protected RemoteServer, public testing::Test, public TestBattle {
protected:
    // Returns when the peer has a seat and has declared itself ready. Peers are seated in the
    // order in which they join. The checks are EXPECT, because ASSERT cannot be used in a function
    // that returns a value.
    RawClient& AddPeer(const std::string& name) {
        EXPECT_TRUE(PollUntil([&] { return process.HasPrinted("listening"); }));
        RawClient& peer = peers.emplace_back(port, name);
        EXPECT_TRUE(PollUntil([&] { return peer.IsConnected(); }));
        peer.Join("duel");
        EXPECT_TRUE(PollUntil([&] { return peer.seat.has_value(); }));
        peer.GetReady();
        return peer;
    }

    // Loads the scene without waiting for the match. Join adds that wait, which would not end
    // while an opponent is missing.
    void Enter(GameType type) {
        NetworkData::Get().port = port;
        GameSettings& settings = GameClient::Launch().game_settings;
        settings.game_type = type;
        settings.game_uid = "duel";
        settings.server_url = "127.0.0.1";
        Load("Game");
    }

    void Join(GameType type) {
        Enter(type);
        ASSERT_TRUE(PollUntil([&] { return !IsShown("LoadPanel"); }));
    }

    // A list, because AddPeer hands out references, and adding another peer must not move the
    // earlier ones.
    std::list<RawClient> peers;
};

TEST_F(OnlineFlow, SeatOneLosesTheConnectionReturnsResignsAndGetsItsReward) {
    RawClient& rival = AddPeer("rival");
    Join(GameType::Multiplayer);
    // The rival joined first and holds seat 0, which leaves seat 1 for the viewer.
    ASSERT_EQ(GameClient::Get()->GetPlayerID(), 1);
    EXPECT_EQ(TextOf("own_panel/pname"), "Player");
    EXPECT_EQ(TextOf("opponent_panel/pname"), "rival");
    rival.Act(GameAction::ChatMessage, MsgChat{0, "承让了，道友。这一局我可不会手下留情。"});
    ASSERT_TRUE(PollUntil([&] { return IsShown("opponent_chat/chat_bubble"); }));

    // Only the connection is cut. The panel has to appear and then go away without any input,
    // which shows that the client came back by itself.
    VyrNetwork::Get().Disconnect();
    Skip(4.7);
    EXPECT_TRUE(IsShown("ConnectionPanel"));
    Shot("connection_lost");
    ASSERT_TRUE(PollUntil([&] { return !IsShown("ConnectionPanel"); }));

    StubBackend backend;
    NetworkData::Get().api_url = backend.Address();
    // The first requests for the reward are made to fail, so that the sum at the end can only come
    // from a later attempt.
    backend.Fail("/matches/duel", 503, "busy");
    // Written unlike the "Player" in the answer below: the reward must be found whatever the case
    // of the letters.
    ApiClient::Get()->username = "PLAYER";
    Tap("open_menu");
    EXPECT_FALSE(IsShown("menu_restart"));
    Advance(0.3);
    Shot("menu");
    TapText("认输");
    ASSERT_TRUE(PollUntil([&] { return GameClient::Get()->HasEnded(); }));
    Skip(3.5);
    // Waits until a request has really met the fault; cleared any earlier, the retry would go
    // untested.
    ASSERT_TRUE(PollUntil([&] { return !backend.GetRequests("/matches/duel").empty(); }));
    EXPECT_EQ(TextOf("winner_text"), "失败");

    backend.ClearFaults();
    // Both players are in the answer, so the 70 also shows that the entry was picked by name and
    // not by the larger sum.
    backend.Answer("/matches/duel", 200,
                   R"({"udata": [{"username": "Player", "reward": {"coins": 70, "xp": 5}},
                                                       {"username": "rival", "reward": {"coins": 900}}]})");
    EXPECT_TRUE(PollUntil([&] { return TextOf("coins_text") == "+ 70 金币"; }, 20));
}

TEST_F(OnlineFlow, AMatchWhoseOpponentNeverComesCanBeLeft) {
    ASSERT_TRUE(PollUntil([&] { return process.HasPrinted("listening"); }));
    Enter(GameType::Multiplayer);
    // Readiness is awaited here instead of the end of loading, as in Join: with one player the
    // match does not begin.
    ASSERT_TRUE(PollUntil([&] { return GameClient::Get()->IsReady(); }));
    PressKey(Key::Escape);
    TapText("退出对局");
    EXPECT_TRUE(StepUntil([] { return SceneNav::GetCurrentScene() == "Menu"; }, 1.2));
}

TEST_F(OnlineFlow, AnObserverSwapsSides) {
    AddPeer("north");
    RawClient& south = AddPeer("south");
    // The observer enters only after the match has begun for the players.
    ASSERT_TRUE(PollUntil([&] { return south.Count(GameAction::GameStart) > 0; }));
    // South joined second, so finding it in the own panel shows that the view follows the chosen
    // user and not simply seat 0.
    GameClient::Launch().observe_user = "south";
    Join(GameType::Observer);
    EXPECT_EQ(TextOf("own_panel/pname"), "south");
    Tap("swap_observe");
    Advance(0.5);
    EXPECT_EQ(TextOf("own_panel/pname"), "north");
    EXPECT_EQ(TextOf("opponent_panel/pname"), "south");
    Shot("observer");
}

}  // namespace
}  // namespace Vyrmane::Testing
