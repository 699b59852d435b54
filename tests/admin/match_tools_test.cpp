/*
 * Runs whole matches through the real screens: a hosted match between two processes, the way back
 * out of the lobby, a solo match, and a match saved and restored. The screens are driven by taps
 * until a client is ready, after which a scripted player makes the moves. The port is passed to
 * both sides through the settings and must be set before the scene loads.
 */
#include <gtest/gtest.h>

#include "admin/game_snapshot_ui.h"
#include "client/game_client.h"
#include "client/game_snapshot_tool.h"
#include "core/content/gameplay_data.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "platform/files.h"
#include "support/match/scripted_player.h"
#include "support/platform/child_process.h"
#include "support/screens/test_screens.h"
#include "tools/scene_nav.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;

// Ends on the panel after the login; the half second gives the screen time to get there.
void SignInToPeerScene(TestScreens& game, std::uint16_t port, const std::string& name) {
    NetworkData::Get().port = port;
    game.Load("TestP2P");
    game.Fill("username", name);
    game.Tap("login");
    game.Advance(0.5);
}

/// Plays until the third round has begun.
bool PlayTwoRounds(TestScreens& game) {
    // The script takes over the local player, and in a hosted match each process needs its own.
    SceneObject::Create("Script").Add<ScriptedPlayer>(0.05F);
    return game.PollUntil(
        [] {
            const GameClient* client = GameClient::Get();
            // The client may not exist yet or may still be connecting, so both are checked before
            // the game data is read.
            return client && client->IsReady() && client->GetGameData()->turn_count >= 3;
        },
        300);
}

// The guest runs in a child process because the client and the settings are global, one per
// process. Host and guest each play two rounds, and the guest reports its outcome through its exit
// code.
TEST(PeerToPeer, AHostAndAGuestPlayWithTheirChosenCharacters) {
    // Chosen before the child starts, so that both processes hold the same number.
    const std::uint16_t port = FreeUdpPort();
    const TempDir signals;
    // A file serves as the signal between the processes: the host creates it once it is ready, and
    // the guest waits for it before joining.
    const std::string hosting = Files::Join(signals.Path(), "hosting");
    ChildProcess guest([&] {
        TestScreens game;
        SignInToPeerScene(game, port, "guest");
        game.Choose("deck_selector", 1);
        game.Tap("go_join");
        game.Fill("join_ip", "localhost");
        game.PollUntil([&] { return Files::Exists(hosting); }, 300);
        game.Tap("join");
        // Zero means that the rounds were played and that the guest got the second seat, since the
        // host holds seat 0.
        return PlayTwoRounds(game) && GameClient::Get()->GetPlayerID() == 1 ? 0 : 1;
    });

    TestScreens game;
    SignInToPeerScene(game, port, "host");
    game.Tap("host");
    ASSERT_TRUE(game.StepUntil([] { return GameClient::Get() && GameClient::Get()->IsReady(); }));
    ASSERT_TRUE(Files::Write(hosting, {}));
    ASSERT_TRUE(PlayTwoRounds(game)) << guest.Output();
    // The guest may still be finishing its last round, so the host keeps running its side until
    // the child has ended.
    ASSERT_TRUE(game.PollUntil([&] { return guest.ExitCode().has_value(); }));
    EXPECT_EQ(guest.ExitCode(), 0) << guest.Output();

    const Player& opponent = *GameClient::Get()->GetOpponentPlayer();
    EXPECT_EQ(opponent.username, "guest");
    // The guest picked entry 1 in the selector, and that choice must have reached the host. The
    // deck below is the shared one, independent of the character.
    EXPECT_EQ(opponent.char_deck, GameplayData::Get().free_decks.at(1)->id);
    EXPECT_EQ(opponent.deck, GameplayData::Get().share_deck->id);
}

TEST(PeerToPeer, BackStepsOutAndAMatchNeedsAnAddressToJoin) {
    TestScreens game;
    SignInToPeerScene(game, FreeUdpPort(), "host");
    game.Tap("go_join");
    // The address field is still empty, so the tap must not leave the scene.
    game.Tap("join");
    game.Advance(1);
    EXPECT_EQ(SceneNav::GetCurrentScene(), "TestP2P");

    game.Tap("join_back");
    game.Advance(1);
    EXPECT_TRUE(game.IsShown("deck_panel"));
    EXPECT_FALSE(game.IsShown("join_panel"));
    // Going back works one panel at a time: first from joining to the deck choice, then out of
    // that.
    game.Tap("deck_back");
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("deck_panel"));
}

// Hosting opens the network, and quitting to the menu must close it again, or the solo match would
// run with the old socket still open.
TEST(PeerToPeer, OnlyItsOwnMatchIsHostedOnTheNetwork) {
    const auto playing = [] {
        return GameClient::Get() && GameClient::Get()->IsReady() &&
               GameClient::Get()->GetGameData()->HasStarted();
    };
    TestScreens game;
    SignInToPeerScene(game, FreeUdpPort(), "host");
    game.Tap("host");
    ASSERT_TRUE(game.StepUntil([] { return GameClient::Get() && GameClient::Get()->IsReady(); }));
    EXPECT_TRUE(VyrNetwork::Get().IsOnline());
    game.PressKey(Key::Escape);  // the menu opens over the wait for a guest
    game.Step();
    game.Tap("menu_quit");
    // The menu is ready only once the player's name is shown; a tap on a mode waits for that.
    ASSERT_TRUE(game.StepUntil(
        [&] { return SceneNav::GetCurrentScene() == "Menu" && game.TextOf("hub_username") == "host"; }));

    game.Tap("solo_simple");
    ASSERT_TRUE(game.StepUntil(playing));
    EXPECT_EQ(GameClient::Launch().game_settings.game_type, GameType::Solo);
    EXPECT_FALSE(VyrNetwork::Get().IsOnline()) << "a solo match opens no game socket";
}

// Saves on the player's turn, loads the snapshot into a new client, plays that match to its end
// and finally deletes the snapshot.
TEST(SnapshotTool, SavesLoadsAndDeletesAMatch) {
    TestScreens game;
    DebugTools::GameSnapshotBootstrap::Init();
    game.Load("Game");
    // A card in hand is required because its id is what identifies the restored match.
    const auto my_turn = [] {
        return GameClient::Get()->IsYourTurn() && !GameClient::Get()->GetPlayer()->cards_hand.empty();
    };
    ASSERT_TRUE(game.StepUntil(my_turn));
    // Copied as text, since the load replaces the match and its cards.
    const std::string held = GameClient::Get()->GetPlayer()->cards_hand.front()->uid;
    game.Tap("GameSnapshotUI/save");
    EXPECT_EQ(game.TextOf("last_saved"), "已保存: " + GameSnapshotTool::ListAll().at(0));

    // The handle turns empty when the old client is destroyed. Without that condition the wait
    // below would succeed at once on the old match, where it is still the player's turn.
    const Handle<GameClient> before = GameClient::Get();
    game.Tap("toggle_list");
    game.Tap("GameSnapshotUI/load");
    ASSERT_TRUE(game.StepUntil([&] { return !before && my_turn(); }));
    EXPECT_TRUE(GameClient::Get()->GetPlayer()->GetHandCard(held));

    // The restored match is a live one: the turn goes on, and the match plays on until a player falls.
    GameClient& restored = *GameClient::Get();
    const int turn = restored.GetGameData()->turn_count;
    // Two seconds without a move: the restored turn must neither end by itself nor be counted
    // again.
    game.Advance(2);
    EXPECT_TRUE(restored.IsYourTurn());
    EXPECT_EQ(restored.GetGameData()->turn_count, turn);
    restored.GetObject().Add<ScriptedPlayer>(0.05F);
    // The long limit covers a complete match, which has no fixed number of turns.
    ASSERT_TRUE(game.StepUntil([&] { return restored.HasEnded(); }, 3600));
    const Game& ended = *restored.GetGameData();
    // The match must have ended by a defeat and not because the restored client lost its
    // connection.
    EXPECT_TRUE(ended.GetPlayer(0)->IsDead() || ended.GetPlayer(1)->IsDead());

    game.Tap("toggle_list");
    game.Tap("GameSnapshotUI/delete");
    // Zero is right only because this test made a single snapshot.
    EXPECT_EQ(game.TextOf("GameSnapshotUI/count"), "快照数量: 0");
}

}  // namespace
}  // namespace Vyrmane::Testing
