/*
 * Plays the collection tab the way a player does, with taps, drags, touches and typed text, and
 * checks the result on screen and in the stored profile. The parameterised tests run on both kinds
 * of account and branch on IsWeb where the two differ. Begin sets the owned cards, later steps
 * build on the coins, filters and decks that earlier steps left, and the order within a test
 * therefore matters. Failures are staged by Break before an action and lifted by Mend, so the same
 * action can be repeated and must then succeed.
 */
#include "battle/hand/character_bar.h"
#include "collection_fixture.h"
#include "core/content/gameplay_data.h"
#include "core/state/card.h"
#include "menu/collection/card_prices.h"
#include "menu/collection/card_zoom_panel.h"
#include "menu/hub/deck_selector.h"

namespace Vyrmane::Testing {
namespace {

class Collection : public EitherAccount {
protected:
    // Hidden lines are dropped, so a count taken from the result is what the player sees. Call it
    // again after a change instead of keeping the pointers.
    static std::vector<UI::DeckLine*> Lines(std::string_view list) {
        auto lines = UI::CollectionPanel::Get()->FindAll<UI::DeckLine>(list);
        std::erase_if(lines, [](const UI::DeckLine* line) { return line->IsHidden(); });
        return lines;
    }

    // Must start from the deck list, where the text for a new deck is shown. It leaves the editor
    // open and unsaved, so the caller decides how the save goes.
    void BuildDeck(const std::string& title, const Ids& cards) {
        game.TapText("点击此处新建 +");
        game.Fill("deck_title", title);
        for (const std::string& id : cards)
            TapCard(id);
    }
};
VYR_WITH_EITHER_ACCOUNT(Collection);

TEST_P(Collection, ControlsNarrowTheGridAndScrollingReachesEveryCard) {
    Begin({"nezha", "xiabing", "wukong"});
    game.Tap("tab_collection");
    Shot("collection");
    const Ids all = ShownCards();
    EXPECT_EQ(game.TextOf("progress"), "3 / 24");

    // The last card has no cell until the grid is scrolled, which is why it can serve as proof
    // that scrolling reaches the end.
    EXPECT_FALSE(FindCell(all.back()));
    const Vec2 first_card = FindCell(all.front())->Node().GetScreenPosition();
    game.Drag(first_card, first_card + Vec2(0, 150));
    // A vertical position of 1 is the top of the list, so any value below it shows that the drag
    // moved the grid.
    EXPECT_LT(game.Get<ScrollView>("CollectionGrid").GetVerticalPosition(), 1);
    EXPECT_FALSE(game.IsShown("CardZoomPanel")) << "a swipe is not a tap";
    game.Wheel(game.Get("CollectionGrid").GetScreenPosition(), -30);
    game.Step();
    Shot("collection_end");
    TapCard(all.back());
    EXPECT_EQ(UI::CardZoomPanel::Get()->GetCardId(), all.back());
    game.Tap("CardZoomPanel/close");

    // From here the filters pile up: four mythic cards, then one of them in the chosen team, then
    // a search for wukong's title, which finds nothing because wukong is mythic but outside that
    // team.
    game.Tap("toggle_mythic");
    game.Choose("sort_dropdown", 1);
    EXPECT_EQ(ShownCards(), (Ids{"wukong", "nezha", "aoguang", "yanluo"}));
    game.Tap(UI::IconButton::GetAll("team").front()->Node());
    EXPECT_EQ(ShownCards(), Ids{"nezha"});
    game.Fill("search", "悟空");
    EXPECT_TRUE(game.IsShown("no_cards"));
    Shot("collection_empty");

    // Leaving the tab drops the team and the search text. The mythic toggle stays on, so the same
    // four cards come back.
    game.Tap("tab_home");
    game.Tap("tab_collection");
    EXPECT_EQ(ShownCards().size(), 4U) << "only the toggles keep their state";
    game.Tap("toggle_foil");
    EXPECT_EQ(FindCell("nezha")->Require<Text>("cost_text")->GetText(), "1600");
}

TEST_P(Collection, CardsAreBoughtAndSoldAndAFailedTradeChangesNothing) {
    Begin({"xiabing"});
    game.Tap("tab_collection");
    game.Fill("search", "nezha");
    TapCard("nezha");
    EXPECT_FALSE(game.CanTap("CardZoomPanel/sell"));

    // The refusal leaves the zoom panel open with coins and cards as they were, so the first
    // purchase of the loop below can be made without opening the card again.
    Break("/users/cards/buy");
    TapAndSettle("CardZoomPanel/buy");
    EXPECT_EQ(game.TextOf("CardZoomPanel/error"), Refusal());
    EXPECT_EQ(Profile().coins, kCoins);
    EXPECT_FALSE(Profile().HasCard("nezha", "default"));
    Shot("card_zoom_error");
    Mend();

    // A purchase that succeeds closes the panel, hence the new tap on the card. At 400 a copy the
    // coins go from 1000 to 600 to 200, and the third attempt is refused with the panel still
    // open.
    for (int copy = 0; copy < 3; ++copy) {
        TapAndSettle("CardZoomPanel/buy");
        if (copy < 2)
            TapCard("nezha");
    }
    EXPECT_TRUE(UI::CardZoomPanel::Get()->IsVisible()) << "the third copy costs too much";
    EXPECT_EQ(game.TextOf("quantity_txt"), "2");
    EXPECT_EQ(game.TextOf("hub_coins"), "200");
    Shot("card_zoom");

    // Selling pays half the price: 200 coins become 400 and one of the two copies is left.
    TapAndSettle("CardZoomPanel/sell");
    EXPECT_FALSE(UI::CardZoomPanel::Get()->IsVisible());
    EXPECT_EQ(game.TextOf("hub_coins"), "400");
    EXPECT_EQ(FindCell("nezha")->Require<Text>("owned_text")->GetText(), "×1");

    // EditLocalProfile changes the local save, so this part is left out for a web account.
    if (!IsWeb()) {
        // A reward may keep its copy under no variant; it is shown, and sold, as the default one.
        EditLocalProfile([](UserData& user) { user.cards.push_back({"wukong", "", 1}); });
        game.Fill("search", "wukong");
        TapCard("wukong");
        TapAndSettle("CardZoomPanel/sell");
        EXPECT_EQ(Profile().GetCardQuantity("wukong", "default", true), 0);
        EXPECT_EQ(
            game.TextOf("hub_coins"),
            std::to_string(400 + UI::GetSellPrice(*CardData::Get("wukong"), *VariantData::GetDefault())));
    }
}

TEST_P(Collection, ADeckThatIsBuiltByTouchAndChosenFillsTheCharacterBar) {
    const Ids chosen = {"aoguang", "bifang", "mengpo", "nezha", "wukong"};
    Begin({"aoguang", "bifang", "mengpo", "nezha", "wukong", "yecha"});
    Touch("tab_collection");
    game.TapText("点击此处新建 +");
    EXPECT_EQ(game.TextOf("deck_title"), "阵容名称");
    game.Tap("deck_title");
    game.Type("群英");
    EXPECT_EQ(game.TextOf("deck_title"), "群英") << "the first key replaces the new deck's given name";
    Shot("editor_empty");
    TouchCard("yecha");
    TouchCard("yecha");
    // Relies on the seventh shown card being one the player does not own. A change of the default
    // order or of the owned cards can break that.
    TouchCard(ShownCards()[6]);
    EXPECT_EQ(game.TextOf("deck_quantity"), "1/5") << "neither a second copy nor a card that is not owned";
    EXPECT_EQ(game.Get<Text>("deck_quantity").GetColor(), Colors::kRed);
    // Touching a line takes its card out again, which keeps yecha out of the deck that is compared
    // at the end.
    Touch(Lines("deck_card_lines").front()->Node());
    EXPECT_TRUE(Lines("deck_card_lines").empty());

    // Touching the zoom part of a cell opens the card without adding it. Otherwise nezha would
    // already be in the deck when the five chosen cards are touched.
    TouchCard("nezha", "zoom");
    EXPECT_EQ(UI::CardZoomPanel::Get()->GetCardId(), "nezha");
    Touch("CardZoomPanel/close");
    for (const std::string& id : chosen)
        TouchCard(id);
    EXPECT_EQ(game.TextOf("deck_quantity"), "5/5");
    EXPECT_EQ(game.Get<Text>("deck_quantity").GetColor(), Colors::kWhite);
    Shot("editor_full");
    Touch("save_deck");
    Settle();
    // The list has one line more than there are saved decks, so one deck makes two lines.
    EXPECT_EQ(Lines("deck_lines").size(), 2U);
    Shot("deck_list");

    // A deck of one's own is played after a video.
    Touch("tab_home");
    // The selector lists the free decks first, counted from 0, so their number is the index of the
    // first deck of one's own.
    game.Choose("deck_selector", static_cast<int>(GameplayData::Get().free_decks.size()));
    Touch("watch_ad_btn");
    game.Advance(6);
    Touch("solo_simple");
    Ids in_bar;
    ASSERT_TRUE(WaitFor([&] {
        // The poll runs until the bar is filled, so ids from an earlier pass are cleared first.
        // Lines of the other player are skipped.
        in_bar.clear();
        for (const UI::CharacterLine* line : UI::CharacterLine::GetAll()) {
            if (line->IsActive() && line->GetCard() && line->GetCard()->player_id == 0)
                in_bar.push_back(line->GetCardData()->id);
        }
        return !in_bar.empty();
    }));
    // The order in the bar does not matter here. The chosen ids are written in alphabetical order,
    // so sorting makes the two lists comparable.
    std::ranges::sort(in_bar);
    EXPECT_EQ(in_bar, chosen);
}

TEST_P(Collection, AFailedSaveKeepsTheEditsAndAFailedDeleteKeepsTheDeck) {
    Begin({"nezha", "wukong"});
    game.Tap("tab_collection");
    BuildDeck("甲", {"nezha"});
    TapAndSettle("save_deck");
    BuildDeck("乙", {"nezha", "wukong"});

    // The fault must be set before each call, because the closing Mend removes it. One stored deck
    // is expected throughout: the first one, saved before the faults began.
    const auto expect_refused = [&](const std::string& error) {
        TapAndSettle("save_deck");
        EXPECT_EQ(game.TextOf("deck_error"), error);
        EXPECT_EQ(game.TextOf("deck_title"), "乙");
        EXPECT_EQ(Lines("deck_card_lines").size(), 2U);
        EXPECT_EQ(Profile().decks.size(), 1U);
        Mend();
    };
    Break("/users/deck/");
    expect_refused(Refusal());
    Shot("editor_error");
    if (IsWeb()) {
        // A status of 200 is not enough for a save. These replies are no JSON, an empty list, and
        // a list that lacks the deck just sent.
        for (const char* reply : {"<html>", "[]", R"([{"tid":"other"}])"}) {
            Backend().Answer("/users/deck/", 200, reply);
            expect_refused("服务器的回复无法识别，请稍后重试");
        }
    }
    TapAndSettle("save_deck");
    ASSERT_EQ(Profile().decks.size(), 2U);
    EXPECT_EQ(Profile().decks[1].GetQuantity(), 2);

    Break("/users/deck/");
    // The path finds the first line's button, so this aims at the first deck. Two decks still make
    // three lines after the refusal.
    TapAndSettle("deck_lines/delete_btn");
    EXPECT_EQ(game.TextOf("deck_error"), Refusal());
    EXPECT_EQ(Profile().decks.size(), 2U);
    EXPECT_EQ(Lines("deck_lines").size(), 3U);
    Shot("deck_list_error");
    Mend();

    // The first deck goes through the button in the list and the second from inside its editor.
    // The second way must also close the editor.
    TapAndSettle("deck_lines/delete_btn");
    game.TapText("乙");
    TapAndSettle("delete_deck");
    EXPECT_TRUE(Profile().decks.empty());
    EXPECT_FALSE(game.IsShown("card_list_panel"));
    EXPECT_EQ(game.TextOf("deck_error"), "");
}

using WebCollection = MenuTest;

TEST_F(WebCollection, AsksAgainForAProfileThatFailedToLoad) {
    SignInWeb();
    OpenHub();
    // The fault stays on while the tab is opened, so the tab's own request fails too and its error
    // is shown. Once it is lifted, tapping the tab that is already open has to ask again.
    Backend().Fail(std::string("/users/") + kUser, 503, "busy");
    ASSERT_FALSE(AwaitReply(game, Authenticator::Get()->LoadUserData()));
    game.Tap("tab_collection");
    Settle();
    EXPECT_NE(game.TextOf("deck_error"), "");

    Backend().ClearFaults();
    game.Tap("tab_collection");
    Settle();
    EXPECT_EQ(game.TextOf("deck_error"), "");
    EXPECT_FALSE(UI::CollectionPanel::Get()->GetShownCards().empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
