/*
 * Exercises the hub: choosing a deck, paying for matches with plays earned from videos, changing
 * users, previewing decks, and searching for or watching a match. Most tests sign in and edit the
 * profile before the hub opens, then read both the screen and the settings in GameClient::Launch.
 * Those settings outlive a cancelled search, which lets the tests inspect them without playing a
 * match, and is also why a change of user has to clear them. No match server runs here, so
 * searches are cancelled, time out, or get their answer raised by hand.
 */
#include "battle/overlay/game_ui.h"
#include "client/game_client.h"
#include "client/game_client_matchmaker.h"
#include "core/content/card_data.h"
#include "core/content/deck_data.h"
#include "menu/hub/deck_display.h"
#include "menu/hub/deck_selector.h"
#include "menu/hub/main_menu.h"
#include "menu_fixture.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;
using UI::DeckSelector;
using UI::MainMenu;

class Hub : public MenuTest {
protected:
    static constexpr int kOwnDeckOption = 4;  // after the free decks

    /// With a complete deck, a short one, and no match server to be reached.
    void OpenWithOwnDecks() {
        // The port is a free one with nothing listening, so a search gets no answer and cannot
        // reach a server that happens to be running.
        NetworkData::Get().port = FreeUdpPort();
        SignInLocal();
        EditLocalProfile([](UserData& user) {
            UserDeckData deck(*DeckData::Get("starter"));
            deck.tid = "own";
            user.SetDeck(deck);
            deck.tid = "short";
            // Four copies are listed, one short of a full deck, and one of them names a card that
            // does not exist. The selector does not offer this deck, so the profile's two decks
            // add a single option.
            deck.cards = {{"tianbing", "", 1}, {"no_such_card", "", 1}, {"nezha", "", 2}};
            user.SetDeck(deck);
        });
        OpenHub();
    }

    DeckSelector& Selector() { return game.Get<DeckSelector>("deck_selector"); }

    static constexpr const char* kOwnTitle = "爱丽丝的卡组";

    /// Chooses the deck "own" and starts a search with it, so that the next match's settings hold it.
    void PlayWithOwnDeck() {
        // Choosing this deck without plays opens the reward panel, which has to be closed before
        // going on.
        Selector().SelectDeck("own");
        game.Tap("AdRewardPanel/close");
        MainMenu::Get()->StartChallenge("carol");
        // Cancelling ends the search but leaves its settings in place, which is the state the
        // tests for a change of user start from.
        game.Tap("MatchmakingPanel/cancel");
        ASSERT_EQ(GameClient::Launch().player_settings.charDeck.title, kOwnTitle);
    }

    /// Neither the hub nor the next match's settings have the deck of `PlayWithOwnDeck`.
    void ExpectNoOwnDeck() {
        EXPECT_EQ(game.Get<Dropdown>("deck_selector").GetOptions().size(), kOwnDeckOption)
            << "free decks only";
        const PlayerSettings& chosen = GameClient::Launch().player_settings;
        // The settings hold two decks, and leftovers in either would carry over into the next
        // user's match.
        for (const UserDeckData* deck : {&chosen.deck, &chosen.charDeck})
            EXPECT_NE(deck->title, kOwnTitle);
    }

    /// Signs out, and in through the form, and waits for the hub's curtain to rise.
    void SignInAgainAs(const char* name) {
        game.Tap("logout");
        ASSERT_TRUE(WaitFor([&] { return game.CanTap("login_user"); }));
        game.Fill("login_user", name);
        // Not every kind of login shows a password field, so it is filled in only when it is
        // there.
        if (game.IsShown("login_password"))
            game.Fill("login_password", kPassword);
        game.Tap("login_button");
        ASSERT_TRUE(
            WaitFor([&] { return SceneNav::GetCurrentScene() == "Menu" && !game.IsShown("BlackPanel"); }));
        game.Advance(1);
        EXPECT_EQ(Authenticator::Get()->GetUsername(), name);
    }
    static bool IsSearching() { return GameClientMatchmaker::Get()->IsMatchmaking(); }
};

TEST_F(Hub, AnOwnDeckNeedsPlaysWhichOnlyAVideoWatchedToItsEndGives) {
    OpenWithOwnDecks();
    EXPECT_EQ(game.Get<Dropdown>("deck_selector").GetOptions().size(), kOwnDeckOption + 1);
    game.Tap("play_ranked");
    game.Tap("MatchmakingPanel/cancel");
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 0) << "a free deck costs nothing";

    // The panel offers a video for the chosen deck. Closing it earns nothing, so the solo button
    // must not start a match.
    game.Choose("deck_selector", kOwnDeckOption);
    game.Tap("AdRewardPanel/close");
    game.Tap("solo_simple");
    EXPECT_FALSE(MainMenu::Get()->IsStarting());
    game.Tap("watch_ad_btn");
    game.Tap("PlaceholderAdPanel/skip");
    // The wait is as long as the one that earns the plays further down, so a skipped video cannot
    // pay out late.
    game.Advance(6);
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 0);

    game.Tap("watch_ad_btn");
    game.Advance(6);
    EXPECT_FALSE(game.IsShown("AdRewardPanel"));
    EXPECT_TRUE(game.ShowsText("剩余 10 次"));

    // Back to a free deck while ten plays are left: the count must not move.
    game.Choose("deck_selector", 0);
    game.Tap("play_ranked");
    game.Tap("MatchmakingPanel/cancel");
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 10) << "a free deck costs nothing, even with plays left";

    game.Choose("deck_selector", kOwnDeckOption);
    // The play is charged when the search starts, taking 10 to 9, and cancelling later does not
    // give it back.
    game.Tap("play_ranked");
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 9);
    // The list is rebuilt in the middle of a search. Both the selection and the settings already
    // prepared have to survive that.
    MainMenu::Get()->RefreshDeckList();
    EXPECT_EQ(Selector().GetDeckID(), "own");
    EXPECT_EQ(GameClient::Launch().player_settings.deck.tid, "shared") << "a refresh keeps the search's deck";
    game.Tap("MatchmakingPanel/cancel");

    game.Tap("solo_height");
    // The handler is called directly while the first launch is under way. Had it gone through, it
    // would have taken another play and replaced the AI level of 10.
    MainMenu::Get()->OnClickSoloSimple();
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 8) << "a second launch costs nothing";
    EXPECT_EQ(GameClient::Launch().ai_settings.ai_level, 10);
    EXPECT_EQ(GameClient::Launch().player_settings.charDeck.tid, "own");

    // The chosen deck and the remaining plays are stored per user: they are back after a restart,
    // and bob starts with none.
    game.Restart();
    SignInLocal();
    OpenHub();
    EXPECT_EQ(Selector().GetDeckID(), "own");
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 8);
    Authenticator::Get()->LoginTest("bob");
    EXPECT_EQ(DeckSelector::GetRemainingAdPlays(), 0);
}

TEST_F(Hub, AnotherWebNameStartsWithNoProfileWhileItsOwnIsOnItsWayOrFails) {
    NetworkData::Get().port = FreeUdpPort();
    Backend().AddUser("bob", kPassword);
    Backend().EditUser(kUser, [](StubUser& user) {
        user.coins = 4321;
        // A copy of the user's first deck under a new tid and title, so that it is easy to
        // recognise if it turns up for bob.
        StubDeck own = user.decks.at(0);
        own.tid = "own";
        own.title = kOwnTitle;
        user.decks.push_back(own);
    });
    SignInWeb();
    OpenHub();
    ASSERT_EQ(game.TextOf("hub_coins"), "4,321");
    PlayWithOwnDeck();

    // The delayed profile comes first, because that round can finish: bob's data arrives and the
    // first user signs in again, ready for the failing round.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "bob's profile fails" : "bob's profile is held back");
        // The fault is set before bob signs in, since signing in is what requests his profile.
        if (fails)
            Backend().Fail("/users/bob", 500, "出错了");
        else
            Backend().Stall("/users/bob");
        SignInAgainAs("bob");
        // With no profile yet, name and coins are blank. Showing the earlier user's values here
        // would be the mistake this test looks for.
        EXPECT_FALSE(Authenticator::Get()->GetUserData());
        EXPECT_EQ(game.TextOf("hub_username"), "");
        EXPECT_EQ(game.TextOf("hub_coins"), "");
        ExpectNoOwnDeck();

        // Lifting the hold lets bob's profile through, and the hub fills itself in without a
        // further tap.
        Backend().ClearFaults();
        if (!fails) {
            WaitForHub();
            EXPECT_EQ(game.TextOf("hub_coins"), UI::GameUI::FormatNumber(StubBackend::kStarterCoins));
            SignInAgainAs(kUser);
            WaitForHub();
            EXPECT_EQ(Selector().GetDeckID(), "own") << "the first name's own choice is kept for it";
            game.Tap("AdRewardPanel/close");
        }
    }
}

TEST_F(Hub, AnotherLocalNameStartsWithNoneOfTheChoicesBefore) {
    OpenWithOwnDecks();
    // The title is what ExpectNoOwnDeck looks for. The list is refreshed afterwards so that the
    // selector and the settings pick up the new name.
    EditLocalProfile([](UserData& user) { user.decks.at(0).title = kOwnTitle; });
    MainMenu::Get()->RefreshDeckList();
    PlayWithOwnDeck();
    SignInAgainAs("bob");
    WaitForHub();
    EXPECT_EQ(game.TextOf("hub_username"), "bob");
    ExpectNoOwnDeck();
}

TEST_F(Hub, ThePreviewShowsEachCopyDearestFirstAndAShortDeckInRed) {
    OpenWithOwnDecks();
    auto& preview = game.Get<UI::DeckDisplay>("deck_preview");
    // Lists the ids of the visible faces in display order. Faces that are switched off add
    // nothing.
    const auto shown = [&] {
        std::string ids;
        for (const UI::CardUI* face : preview.FindAll<UI::CardUI>())
            ids += face->IsActive() ? face->GetCard()->id + " " : "";
        return ids;
    };
    EXPECT_EQ(shown(), "nezha erlang jiangziya leizhenzi tianbing ");
    // The colour is read from its green part: 1 for the white of a full deck, 0 for the red of a
    // short one.
    EXPECT_EQ(game.Get<Text>("deck_preview/card_count").GetColor().g, 1);

    // The unknown card has no face but still counts: three faces are shown, while the text says 4
    // of 5.
    preview.SetDeck("short");
    EXPECT_EQ(shown(), "nezha nezha tianbing ");
    EXPECT_EQ(game.TextOf("deck_preview/card_count"), "4 / 5");
    EXPECT_EQ(game.Get<Text>("deck_preview/card_count").GetColor().g, 0);

    // A deck that cannot be found empties the preview and leaves it active, so the next deck can
    // still be shown in it.
    preview.SetDeck("unknown");
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(preview.IsActive());
}

TEST_F(Hub, SearchesNameTheirGroupAndEndByThemselvesWithoutAServer) {
    OpenWithOwnDecks();
    // Challenging oneself must not start a search.
    MainMenu::Get()->StartChallenge(kUser);
    EXPECT_FALSE(IsSearching());
    // The group puts the alphabetically later name first, whoever starts. Both players therefore
    // arrive at the same group and can meet.
    for (const auto& [other, group] : {std::pair{"bob", "bob-alice"}, {"aaron", "alice-aaron"}}) {
        MainMenu::Get()->StartChallenge(other);
        EXPECT_EQ(GameClientMatchmaker::Get()->GetGroup(), group);
        game.Tap("MatchmakingPanel/cancel");
    }

    game.Tap("play_code");
    // Two characters are too few for a code, so Return does nothing. The 1 typed next is added to
    // them, and the full code is turned into capitals.
    game.Fill("code_field", "ab");
    game.PressKey(Key::Return);
    EXPECT_FALSE(IsSearching());
    game.Type("1");
    game.Tap("JoinCodePanel/join");
    game.Step(2);
    EXPECT_EQ(GameClientMatchmaker::Get()->GetGroup(), "code_AB1");
    EXPECT_EQ(game.TextOf("MatchmakingPanel/code"), "AB1");
    EXPECT_EQ(game.TextOf("MatchmakingPanel/status"), "连接匹配服务器...");

    EXPECT_FALSE(game.IsShown("no_server_notice"));
    // The search has to give up by itself. The notice then appears without blocking the solo
    // buttons and goes away after a few seconds.
    EXPECT_TRUE(game.StepUntil([] { return !IsSearching(); }, 90));
    game.Advance(0.5);
    EXPECT_TRUE(game.IsShown("no_server_notice"));
    EXPECT_TRUE(game.CanTap("solo_simple"));
    game.Advance(4);
    EXPECT_FALSE(game.IsShown("no_server_notice"));
}

TEST_F(Hub, WatchingJoinsTheFriendsLastListedMatch) {
    OpenWithOwnDecks();
    MainMenu::Get()->StartObserve("bob");
    MatchList list;
    // Entries pile up in one list, so the second answer still contains carol's match ahead of
    // bob's two.
    const auto answer_with = [&](const char* username, const char* game_uid) {
        list.items.emplace_back().username = username;
        list.items.back().game_uid = game_uid;
    };
    answer_with("carol", "other");
    // Raising the event by hand plays the part of the server. A list without the friend must not
    // start anything.
    GameClientMatchmaker::Get()->onMatchList.Raise(list);
    EXPECT_FALSE(MainMenu::Get()->IsStarting());

    answer_with("bob", "earlier");
    answer_with("bob", "later");
    // Of bob's two matches the later entry wins, and it is joined as an observer.
    GameClientMatchmaker::Get()->onMatchList.Raise(list);
    EXPECT_EQ(GameClient::Launch().game_settings.game_uid, "later");
    EXPECT_EQ(GameClient::Launch().game_settings.game_type, GameType::Observer);
}

}  // namespace
}  // namespace Vyrmane::Testing
