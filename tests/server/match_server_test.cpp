/*
 * Runs a match server against raw clients that join, act and quit, and compares what each client
 * was sent with the server's own state. A test calls Sync on the sender before it checks what a
 * request brought about, and then on any other client whose messages it counts. Seats are 0 and 1,
 * an observer has -1, and a refused client has none. The number of RefreshAll messages shows
 * whether a request disturbed the match. Timers are run forward with app.Advance, and PollUntil
 * waits for what takes several steps.
 */
#include "accounts/authenticator.h"
#include "core/content/gameplay_data.h"
#include "server/peer_texts.h"
#include "server_fixture.h"
#include "support/backend/stub_backend.h"
#include "support/match/scripted_player.h"

namespace Vyrmane::Testing {
namespace {

class MatchServer : public ServerFixture {
protected:
    MatchServer() { StartServer(); }

    /// The seat that must act in the match plays one of its legal actions, and the server resolves it.
    void PlayFairly(const std::string& uid, RawClient& first, RawClient& second, Random& random) {
        // A pending choice comes before the turn: while a selector is open, selector_player_id
        // must act, and that may not be the player whose turn it is.
        const int seat = State(uid).selector == SelectorType::None ? State(uid).current_player
                                                                   : State(uid).selector_player_id;
        RawClient& fair = first.seat == seat ? first : second;
        fair.Play(ChooseEagerAction(State(uid), random));
        Sync(fair);
        Settle(uid);
    }
};

std::vector<std::string> Characters(const Player& player) {
    std::vector<std::string> ids;
    for (const Card* card : player.cards_character)
        ids.push_back(card->card_id);
    return ids;
}

// The deck has one entry with a quantity, not one entry per copy, so a test can ask for INT_MAX
// copies without building them.
UserDeckData DeckOf(const std::string& card, int quantity) {
    UserDeckData deck("mine", "我的");
    deck.cards = {UserCardData(card, "plain", quantity)};
    return deck;
}

TEST_F(MatchServer, SeatsBelongToUsersAndStayWithTheirConnectionWhileItLasts) {
    RawClient& old_connection = Join("a", "m");
    RawClient& new_connection = Join("a", "m");
    RawClient& opponent = Join("b", "m");
    EXPECT_EQ(old_connection.seat, 0);
    // Seat 1 is still free here, as b takes it next, so this join is refused because user a is
    // already seated through a living connection.
    EXPECT_FALSE(new_connection.seat);
    EXPECT_EQ(opponent.seat, 1);
    EXPECT_FALSE(Join("c", "m").seat);

    Quit(old_connection);
    new_connection.Join("m");
    Sync(new_connection);
    EXPECT_EQ(new_connection.seat, 0);
    Quit(Join("a", "m", 2, /*observer=*/true));
    EXPECT_TRUE(State("m").players[0].connected);

    new_connection.Join("other");
    Sync(new_connection);
    EXPECT_FALSE(State("m").players[0].connected);
    EXPECT_EQ(new_connection.GetState()->game_uid, "other");
}

TEST_F(MatchServer, AStrangerInAConnectedPlayersNameGetsNoSeatAndTheMatchPlaysToItsEnd) {
    auto [first, second] = StartMatch("m");
    RawClient& stranger = Connect(second.name);
    RawClient& latecomer = Connect("c");
    Random random(1);

    // The states sent at the start must have arrived before they are counted, or they would later
    // look like answers to the refused joins.
    Sync(first);
    const int states = first.Count(GameAction::RefreshAll);
    for (int i = 0; i < 50; ++i) {
        stranger.Join("m");
        latecomer.Join("m");
    }
    Sync(stranger);
    Sync(latecomer);
    Sync(first);
    EXPECT_EQ(first.Count(GameAction::RefreshAll), states) << "a refused join tells the match nothing";

    for (int round = 0; round < 3000 && !State("m").HasEnded(); ++round) {
        stranger.Join("m");
        stranger.Act(GameAction::Resign);
        stranger.Play(MakeArbitraryAction(State("m"), random));
        Sync(stranger);
        PlayFairly("m", first, second, random);
    }
    EXPECT_TRUE(State("m").HasEnded());
    EXPECT_TRUE(State("m").players[1].connected);
    EXPECT_FALSE(stranger.seat);
    EXPECT_TRUE(stranger.codes.empty());
}

TEST_F(MatchServer, WatchingOrAskingAgainCostsThePlayersNothing) {
    auto [active, waiting] = StartMatch("m");
    Sync(active);
    Sync(waiting);
    const int active_states = active.Count(GameAction::RefreshAll);
    const int waiting_states = waiting.Count(GameAction::RefreshAll);

    RawClient& watcher = Join("c", "m", 2, /*observer=*/true);
    EXPECT_EQ(watcher.seat, -1);
    for (int i = 0; i < 200; ++i) {
        // Both clients repeat their own role and also ask for the other one: the watcher for a
        // seat, the seated player to observe. Neither may change roles or cause a new state.
        watcher.Join("m", 2, /*observer=*/true);
        watcher.Join("m");
        active.Send(MessageName::kConnect, MsgPlayerConnect{active.user_id, active.name, "m", 2, false});
        active.Send(MessageName::kConnect, MsgPlayerConnect{active.user_id, active.name, "m", 2, true});
    }
    for (RawClient* client : {&watcher, &active, &waiting})
        Sync(*client);
    EXPECT_EQ(active.Count(GameAction::RefreshAll), active_states);
    EXPECT_EQ(waiting.Count(GameAction::RefreshAll), waiting_states);
    // One Connected message for each client's first join makes 2; the eight hundred repeats must
    // add none.
    EXPECT_EQ(active.Count(GameAction::Connected) + watcher.Count(GameAction::Connected), 2);

    // The watcher follows the match, and a seat taken again is news to all but the one who takes it.
    active.Act(GameAction::EndTurn);
    ASSERT_TRUE(app.PollUntil([&] { return watcher.Count(GameAction::NewTurn) == 1; }));
    Quit(waiting);
    Sync(active);
    const int states_before_return = active.Count(GameAction::RefreshAll);
    RawClient& returned = Join(waiting.name, "m");
    Sync(active);
    EXPECT_EQ(returned.seat, waiting.seat);
    EXPECT_EQ(active.Count(GameAction::RefreshAll), states_before_return + 1);
    EXPECT_EQ(returned.Count(GameAction::RefreshAll), 0);
}

TEST_F(MatchServer, TheFirstSettingsOfAMatchHold) {
    RawClient& first = Join("a", "m");
    RawClient& second = Join("b", "m");
    GameSettings ranked = GameSettings::Default();
    ranked.game_uid = "m";
    ranked.game_type = GameType::Multiplayer;
    ranked.game_mode = GameMode::Ranked;
    first.Act(GameAction::GameSettings, ranked);
    Sync(first);
    const int states = first.Count(GameAction::RefreshAll);

    // Each player draws an arena of their own, and may have a level left from an adventure: the same kind of
    // match, taken silently, however often it is sent.
    GameSettings elsewhere = ranked;
    elsewhere.scene = "Arena2";
    elsewhere.level = "level_3";
    for (int i = 0; i < 50; ++i)
        second.Act(GameAction::GameSettings, i % 2 ? ranked : elsewhere);
    Sync(second);
    Sync(first);
    EXPECT_TRUE(State("m").settings == ranked);
    EXPECT_EQ(first.Count(GameAction::RefreshAll), states);
    EXPECT_EQ(app.log.Problems(), "");

    // Each case differs from the ranked settings in one field only, so the type alone and the mode
    // alone must each be enough for a refusal.
    for (const auto& [type, mode] :
         {std::pair(GameType::Solo, GameMode::Ranked), std::pair(GameType::Multiplayer, GameMode::Casual)}) {
        GameSettings other = ranked;
        other.game_type = type;
        other.game_mode = mode;
        second.Act(GameAction::GameSettings, other);
    }
    Sync(second);
    Sync(first);
    EXPECT_TRUE(State("m").settings == ranked);
    EXPECT_EQ(first.Count(GameAction::RefreshAll), states);
    const std::string problems = app.log.Problems();
    // The first and the last place differ only if the warning was logged at least twice. With one
    // warning they are the same, and with none both are npos, so either way the check fails.
    EXPECT_NE(problems.find("Match m: other settings refused"),
              problems.rfind("Match m: other settings refused"))
        << "both refused, and warned";
}

TEST_F(MatchServer, UnsoundRequestsToJoinAreDropped) {
    RawClient& client = Connect("a");
    // In order: a user id other than the sender's, a blank uid, a blank uid before a ticket, two
    // billion seats, and an observer for a match that does not exist.
    for (const MsgPlayerConnect& request :
         {MsgPlayerConnect{"b", "b", "m", 2, false}, MsgPlayerConnect{"a", "a", " ", 2, false},
          MsgPlayerConnect{"a", "a", " #AAAAAAAAAAAAAAAA", 2, false},
          MsgPlayerConnect{"a", "a", "m", 2'000'000'000, false}, MsgPlayerConnect{"a", "a", "m", 2, true}})
        client.Send(MessageName::kConnect, request);
    Sync(client);
    EXPECT_TRUE(client.codes.empty());
    EXPECT_EQ(server->CountGames(), 0U);
    EXPECT_EQ(app.log.Problems(), "");
}

/// A match server without a secret, like one that a matchmaker without a secret sends its players to.
class OpenMatchServer : public ServerFixture {
protected:
    OpenMatchServer() { StartServer(""); }
};

TEST_F(OpenMatchServer, SeatsWhoeverAsksFirstButNeverInABlankUid) {
    EXPECT_FALSE(Join("a", " #AAAAAAAAAAAAAAAA").seat);
    EXPECT_EQ(server->CountGames(), 0U);
    EXPECT_EQ(Join("a", "m#AAAAAAAAAAAAAAAA").seat, 0);
    EXPECT_EQ(State("m").game_uid, "m") << "a ticket is of no account here, and not kept";
    EXPECT_EQ(app.log.Problems(), "");
}

TEST_F(MatchServer, APeerCannotStartAloneOrBringAHugeDeck) {
    RawClient& client = Join("a", "m", 0);
    client.Act(GameAction::PlayerSettings, PlayerSettings{"a", "", "", 1, {}, DeckOf("bolt", INT_MAX)});
    client.Act(GameAction::PlayerSettingsAI, PlayerSettings::DefaultAI());
    Sync(client);
    EXPECT_FALSE(State("m").players[0].ready);
    EXPECT_FALSE(State("m").players[1].is_ai);

    client.GetReady();
    // With its only player ready, a match that took nb_players as 0 or 1 would have nobody left to
    // wait for and could start.
    for (const int seats : {0, 1}) {
        GameSettings settings = GameSettings::Default();
        settings.nb_players = seats;
        client.Act(GameAction::GameSettings, settings);
    }
    Sync(client);
    EXPECT_TRUE(State("m").players[0].ready);
    EXPECT_FALSE(State("m").HasStarted());
}

TEST_F(MatchServer, APeerCannotSwellTheStateOrPileUpMatches) {
    const std::string huge(Server::kMaxPeerTextBytes + 1, 'x');
    EXPECT_FALSE(Join("a", huge).seat);
    EXPECT_FALSE(Join(huge, "m").seat);

    RawClient& client = Join("a", "m");
    GameSettings settings = GameSettings::Default();
    settings.level = huge;
    client.Act(GameAction::GameSettings, settings);
    client.Act(GameAction::PlayerSettings, PlayerSettings{"a", huge, "", 1, {}, {}});
    client.Send(MessageName::kMatchmaking, MsgMatchmaking{"a", "a", huge, 2});
    Sync(client);
    EXPECT_EQ(State("m").settings.level + State("m").players[0].avatar, "");
    EXPECT_TRUE(client.results.empty());

    // Each join leaves the match before it empty, and that one is dropped: of m and the twenty
    // uids after it only the last remains.
    for (int i = 0; i < 20; ++i)
        client.Join(std::to_string(i));
    Sync(client);
    EXPECT_EQ(server->CountGames(), 1U);
}

TEST_F(MatchServer, ASelfBuiltCharacterDeckIsPlayed) {
    Join("a", "m").GetReady(DeckOf("giant", 2));
    Join("b", "m").GetReady(DeckOf("giant", INT_MAX));
    ASSERT_TRUE(app.PollUntil([&] { return State("m").HasStarted(); }));
    EXPECT_EQ(Characters(State("m").players[0]), (std::vector<std::string>{"giant", "giant"}));
    EXPECT_EQ(Characters(State("m").players[1]).size(),
              GameplayData::Get().player2_starting_characters->cards.size());
}

TEST_F(MatchServer, OnlyTheSeatWhoseTurnItIsMayActAndTheStateComesBeforeTheEvent) {
    auto [active, waiting] = StartMatch("m");
    RawClient& watcher = Join(active.name, "m", 2, /*observer=*/true);
    Player& player = *State("m").GetActivePlayer();
    // The mana is written straight into the server's state, so the play is affordable and a
    // refusal can only be due to who asks.
    player.mana = 10;
    const MsgPlayCard play{player.cards_character[0]->uid, Slot(1, 1, player.player_id)};

    // The watcher bears the active player's name and sends that player's own card uid, yet only
    // the connection that holds the seat may act.
    for (RawClient* other : {&waiting, &watcher}) {
        other->Act(GameAction::PlayCharacter, play);
        other->Act(GameAction::EndTurn);
        Sync(*other);
    }
    EXPECT_EQ(watcher.seat, -1);
    EXPECT_TRUE(player.cards_board.empty());

    // Emptied so that the front code is the first one sent because of the play. The state must
    // precede CardPlayed, or a client would hear of a card that its own state does not hold yet.
    watcher.codes.clear();
    active.Act(GameAction::PlayCharacter, play);
    ASSERT_TRUE(app.PollUntil([&] { return watcher.Count(GameAction::CardPlayed) == 1; }));
    EXPECT_EQ(watcher.codes.front(), GameAction::RefreshAll);
    EXPECT_TRUE(watcher.GetState()->GetBoardCard(play.card_uid));
}

TEST_F(MatchServer, ActionsWaitWhileTheEngineResolvesButOnlySoMany) {
    auto [active, waiting] = StartMatch("m");
    Server::GameServer& game = *server->GetGame("m");
    // Ending the turn on the engine itself leaves it resolving, and no frame runs before the
    // actions below are handed in.
    game.GetGameplay().EndTurn();
    ASSERT_TRUE(game.GetGameplay().IsResolving());

    ByteWriter chat;
    WriteValues(chat, GameAction::ChatMessage, MsgChat{7, "你好"});
    // The actions go straight to ReceiveAction in one go, so the engine cannot finish in between
    // and they have to queue. A reader is used up by reading, hence a new one for each.
    for (int i = 0; i < 100; ++i) {
        ByteReader reader(chat.View());
        game.ReceiveAction(server->GetClientByUser(waiting.name)->client_id, reader);
    }
    app.Advance(5);
    Sync(active);
    ASSERT_EQ(std::ssize(active.chat), Server::GameServer::kMaxQueuedActions);
    // The message was written with player 7; the server replaces it with the seat of the
    // connection it came from.
    EXPECT_EQ(active.chat[0].player_id, waiting.seat);
}

TEST_F(MatchServer, TheTurnTimerEndsTheTurn) {
    auto [active, waiting] = StartMatch("m");
    State("m").turn_timer = 1;
    app.Advance(3);
    EXPECT_EQ(State("m").current_player, waiting.seat);
}

TEST_F(MatchServer, WhoStaysAwayLosesAndTheMatchIsThenDropped) {
    auto [leaver, stayer] = StartMatch("m");
    Quit(leaver);
    // After 59 seconds the match still waits for the absent player; two more make 61, past the
    // limit, and the one who stayed has won.
    app.Advance(59);
    EXPECT_FALSE(State("m").HasEnded());
    app.Advance(2);
    Sync(stayer);
    EXPECT_EQ(stayer.winner, stayer.seat);

    app.Advance(31);
    EXPECT_EQ(server->CountGames(), 0U);
}

TEST_F(MatchServer, AHostilePeerLeavesAnotherMatchUntouched) {
    auto [first, second] = StartMatch("fair");
    auto [vandal, accomplice] = StartMatch("foul");
    Random random(1);
    const std::uint16_t codes[] = {1000, 1002, 1010, 1012, 1015, 1020, 1030, 1032, 1034, 1036,
                                   1037, 1039, 1040, 1090, 1100, 1102, 1105, 2000, 2100, 0};

    for (int round = 0; round < 3000 && !State("fair").HasEnded(); ++round) {
        RawClient& hostile = round % 2 ? vandal : accomplice;
        ByteWriter noise;
        noise.Write(codes[round % std::size(codes)]);
        // Zeros outnumber the random bytes, and each message is then cut at a random length, from
        // nothing at all to the whole, so readers meet both odd values and early ends.
        for (int count = random.Range(0, 40); count > 0; --count)
            noise.Write<std::uint8_t>(random.Range(0, 3) ? 0 : random.Range(0, 256));
        for (const auto name : {MessageName::kAction, MessageName::kConnect, MessageName::kMatchmaking})
            hostile.SendBytes(name, noise.View().first(random.Range(0, noise.Size() + 1)));
        if (server->GetGame("foul")) {
            hostile.Play(MakeArbitraryAction(State("foul"), random));
            // An action made for the fair match but sent by a hostile client: it must not reach
            // any match but the sender's own.
            hostile.Play(MakeArbitraryAction(State("fair"), random));
            ASSERT_EQ(State("foul").FindBrokenInvariant(), "");
        }

        // last_played and current_player serve as a fingerprint of the fair match, taken before
        // Sync lets the hostile messages in. No fair action runs in between, so any change is
        // their doing.
        const std::string before = State("fair").last_played + std::to_string(State("fair").current_player);
        Sync(hostile);
        ASSERT_EQ(State("fair").last_played + std::to_string(State("fair").current_player), before);

        PlayFairly("fair", first, second, random);
    }
    EXPECT_TRUE(State("fair").HasEnded());
    EXPECT_EQ(State("fair").FindBrokenInvariant(), "");

    // A resignation, even one with trailing noise, ends the sender's own match only.
    const int fair_winner = State("fair").current_player;
    ASSERT_FALSE(State("foul").HasEnded());
    vandal.Act(GameAction::Resign, MsgInt{random.Range(0, 1000)});
    Sync(vandal);
    // The hostile actions may have left the engine resolving, and then the resignation waits in the queue.
    ASSERT_TRUE(app.StepUntil([&] { return State("foul").HasEnded(); }));
    // After the end current_player names the winner, here the one who did not resign.
    EXPECT_EQ(State("foul").current_player, accomplice.seat);
    EXPECT_EQ(State("fair").current_player, fair_winner);
}

// Signs players in through a stub backend. The constructor only prepares the settings and the
// users; each test calls StartServer itself, so that it can first set up a fault for the server's
// sign-in to meet.
class WebMatchServer : public ServerFixture {
protected:
    WebMatchServer() {
        NetworkData::Get().auth_type = AuthenticatorType::Api;
        NetworkData::Get().api_url = backend.Address();
        NetworkData::Get().api_https = false;
        backend.AddUser("server", "secret", StubBackend::kServer);
        backend.AddUser("a", "secret");
    }

    StubBackend backend;
};

TEST_F(WebMatchServer, SignsInAgainAfterAFailureAndTrustsOnlySavedDecks) {
    backend.Fail("/auth", 503, "down");
    StartServer();
    ASSERT_TRUE(app.PollUntil([&] { return app.log.Contains("API authentication: False (0)"); }));
    backend.ClearFaults();
    app.Advance(5);
    ASSERT_TRUE(app.PollUntil([&] { return app.log.Contains("API authentication: True (5)"); }));

    GameplayData::Edit().deck_size = 1;
    backend.EditUser("a", [](StubUser& user) {
        user.cards = {{"archer", "plain", 1}};
        user.decks = {{"mine", "我的", {}, user.cards}};
    });
    // Both decks are called mine, and the saved one is played: one archer, not the two giants
    // sent.
    Join("a", "m").GetReady(DeckOf("giant", 2));
    Join("stranger", "m").GetReady(DeckOf("giant", 2));
    ASSERT_TRUE(app.PollUntil([&] { return State("m").HasStarted(); }));
    EXPECT_EQ(Characters(State("m").players[0]), std::vector<std::string>{"archer"});
    EXPECT_NE(Characters(State("m").players[1]), (std::vector<std::string>{"giant", "giant"}));
}

TEST_F(WebMatchServer, ALateAnswerFindsItsMatchGoneOrItsSeatReady) {
    StartServer();
    ASSERT_TRUE(app.PollUntil([] { return Authenticator::Get()->IsConnected(); }));
    backend.Stall("/users/");
    RawClient& dropped = Join("b", "gone");
    RawClient& impatient = Join("a", "m");
    dropped.GetReady();
    impatient.GetReady();
    // The first request is still held up by the backend, so these second settings are dropped and
    // the avatar stays blank.
    impatient.Act(GameAction::PlayerSettings, PlayerSettings{"a", "second thoughts", "", 1, {}, {}});
    Sync(dropped);
    Sync(impatient);
    EXPECT_EQ(State("m").players[0].avatar, "") << "one request to the backend at a time";

    // The match is removed while its answer is still due; once the fault is cleared, the answer
    // must cope with finding nothing.
    server->RemoveGame("gone");
    backend.ClearFaults();
    ASSERT_TRUE(app.PollUntil([] { return !ApiClient::Get()->IsBusy(); }));
    Sync(impatient);
    EXPECT_EQ(impatient.Count(GameAction::PlayerReady), 1);
}

}  // namespace
}  // namespace Vyrmane::Testing
