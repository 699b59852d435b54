/*
 * Buys packs in the store, drags them open on the opening screen and turns the cards over,
 * checking coins, pack counts and owned cards along the way. The tests go through the store first,
 * because the opening screen works on packs already in the profile. Break and Mend surround the
 * refused requests, and the same request is then repeated to show that nothing was lost. A restart
 * in the first test proves that the results were stored and not just displayed.
 */
#include <map>

#include "collection_fixture.h"
#include "menu/packs/hand_pack_area.h"
#include "menu/packs/open_pack_menu.h"
#include "menu/packs/pack_card.h"
#include "menu/packs/pack_zoom_panel.h"

namespace Vyrmane::Testing {
namespace {

class Packs : public EitherAccount {
protected:
    // The quantity is text, so that tests can pass what a player might type, such as spaces around
    // the number.
    void Buy(const std::string& title, const std::string& quantity) {
        game.TapText(title);
        game.Fill("buy_quantity", quantity);
        TapAndSettle("PackZoomPanel/buy");
    }

    // The waits let the screen load and its packs come to rest, since DragPack starts from where a
    // pack is on screen.
    void GoToOpening() {
        game.Tap("open_packs");
        ASSERT_TRUE(game.StepUntil([] { return UI::OpenPackMenu::Get() != nullptr; }));
        Settle();
        game.Advance(0.5);
    }

    // The target is a world position, turned into screen coordinates for the finger. The finger
    // rests there before it lets go, so the pack has time to follow. A failed assertion here ends
    // just this helper, not the test that called it.
    void DragPack(std::string_view tid, Vec2 to_world) {
        ASSERT_TRUE(UI::HandPack::Get(tid));
        const Vec2 to = Camera::WorldToScreen(to_world);
        game.Finger(TouchPhase::Began, UI::HandPack::Get(tid)->Node().GetScreenPosition());
        game.Finger(TouchPhase::Moved, to);
        game.Advance(0.3);
        Shot("pack_dragged");
        game.Finger(TouchPhase::Ended, to);
        Settle();
    }
};
VYR_WITH_EITHER_ACCOUNT(Packs);

TEST_P(Packs, ABoughtPackOpensIntoCardsThatSurviveARestart) {
    Begin({"tianbing"});
    Touch("tab_packs");
    Shot("store_empty");
    Buy("封神卡包", "1");
    Buy("山海卡包", " 1 ");
    EXPECT_EQ(game.TextOf("hub_coins"), "50");
    Shot("store");
    GoToOpening();
    Shot("fan");

    // The height of the release decides: -2.7 is too low and puts the pack back, while 1 opens it.
    DragPack("fengshen", {3, -2.7F});
    EXPECT_TRUE(UI::PackCard::GetAll().empty()) << "let go below the line";
    game.Advance(0.5);
    DragPack("fengshen", {0, 1});
    Shot("pack_burst", 0.1);
    game.Advance(1);
    Shot("dealt");

    // Ids are kept with their repeats, so that the owned counts after the restart can be compared
    // with the number dealt.
    std::map<std::string, Ids> by_variant;
    ASSERT_EQ(UI::PackCard::GetAll().size(), 5U);
    for (UI::PackCard* card : UI::PackCard::GetAll()) {
        // A touch beside the cards must not end the reveal early. The same touch after the loop,
        // with all five turned, does end it and unlocks the hand.
        Touch({960, 900});
        ASSERT_TRUE(UI::OpenPackMenu::Get()->IsRevealing()) << "a card is still face down";
        // Face down it is the pack's card back alone: no light tells its rarity.
        EXPECT_FALSE(card->Require("card_ui")->IsActive());
        EXPECT_FALSE(card->Require("halo")->IsActive());
        Touch(card->Node());
        if (by_variant.empty())
            Shot("flip", 0.25);
        game.Advance(0.6);
        EXPECT_TRUE(card->Require("card_ui")->IsActive());
        EXPECT_TRUE(card->Require("halo")->IsActive());
        EXPECT_TRUE(card->Require("new_card")->IsActive());
        by_variant[card->GetVariant()->id].push_back(card->GetCard()->id);
    }
    Shot("revealed", 1.5);
    Touch({960, 900});
    EXPECT_FALSE(UI::HandPackArea::Get()->IsLocked());
    EXPECT_FALSE(UI::HandPack::Get("fengshen"));
    game.Tap("back");
    WaitForHub();

    // What is read from here on comes from the stored account: the opened pack is gone and the
    // unopened one is still there.
    Restart();
    EXPECT_EQ(game.TextOf("hub_coins"), "50");
    EXPECT_EQ(Profile().GetPackQuantity("fengshen"), 0);
    EXPECT_EQ(Profile().GetPackQuantity("shanhai"), 1);
    game.Tap("tab_collection");
    game.Tap("toggle_owned");
    for (const char* variant : {"default", "foil"}) {
        for (const std::string& id : by_variant[variant]) {
            ASSERT_TRUE(FindCell(id)) << id;
            EXPECT_EQ(FindCell(id)->Require<Text>("owned_text")->GetText(),
                      "×" + std::to_string(std::ranges::count(by_variant[variant], id)));
        }
        // The default variant is checked first, with the foil toggle off. This tap switches the
        // grid to foil cards for the second round.
        game.Tap("toggle_foil");
    }
}

TEST_P(Packs, RefusedPurchasesAndOpeningsLoseNothing) {
    Begin({"tianbing"});
    game.Tap("tab_packs");
    game.TapText("入门卡包");
    // 21474837 x 200 wraps round to 104 coins.
    for (const char* quantity : {"3.5", "abc", "0", "-1", "6", "21474837"}) {
        // A panel that stays open means the purchase was refused. Six packs fail on price alone,
        // at 1200 coins against 1000.
        game.Fill("buy_quantity", quantity);
        TapAndSettle("PackZoomPanel/buy");
        EXPECT_TRUE(UI::PackZoomPanel::Get()->IsVisible()) << quantity;
    }
    EXPECT_EQ(game.TextOf("PackZoomPanel/error"), "购买数量过大");

    game.Fill("buy_quantity", "1");
    // Raises the quantity from 1 to 2, so the purchase that succeeds takes 400 of the 1000 coins.
    game.Tap("more");
    Break("/users/packs/");
    TapAndSettle("PackZoomPanel/buy");
    EXPECT_EQ(game.TextOf("PackZoomPanel/error"), Refusal());
    EXPECT_EQ(Profile().coins, kCoins);
    Shot("pack_zoom");
    Mend();
    TapAndSettle("PackZoomPanel/buy");
    EXPECT_EQ(game.TextOf("hub_coins"), "600");

    GoToOpening();
    Break("/users/packs/");
    DragPack("rumen", {0, 0});
    EXPECT_EQ(game.TextOf("OpenPackMenu/error"), Refusal());
    EXPECT_TRUE(UI::PackCard::GetAll().empty());
    // Both packs and the single known card are still there, so the refused opening took nothing
    // and gave nothing.
    EXPECT_EQ(Profile().GetPackQuantity("rumen"), 2);
    EXPECT_EQ(Profile().CountUniqueCards(), 1);
    game.Advance(0.5);
    Shot("opening_error", 1.5);
    Mend();

    DragPack("rumen", {0, 0});
    EXPECT_EQ(game.TextOf("pack_quantity"), "1");
    ASSERT_EQ(UI::PackCard::GetAll().size(), 5U);
    for (UI::PackCard* card : UI::PackCard::GetAll()) {
        card->Reveal();
        // New means not owned before the pack was opened. The player began with tianbing alone, so
        // a card dealt twice is marked on both copies.
        EXPECT_EQ(card->Require("new_card")->IsActive(), card->GetCard()->id != "tianbing");
    }
    // The hand stays locked until the turned cards are dismissed, and the web case below needs to
    // drag another pack.
    game.Advance(0.6);
    game.TapAt({960, 900});

    if (IsWeb()) {
        // The reply succeeds but names a card the catalogue does not have, so there is nothing to
        // deal.
        Backend().Answer("/users/packs/open", 200, R"([{"tid":"unheard_of"}])");
        game.Advance(1);
        DragPack("rumen", {0, 0});
        EXPECT_FALSE(UI::HandPackArea::Get()->IsLocked()) << "with no card to turn, nothing would unlock it";
    }
}

using PackOpening = MenuTest;

TEST_F(PackOpening, NeedsALoginAndSaysWhenThereIsNothingToOpen) {
    Boot(AuthenticatorType::LocalSave);
    // Without a signed-in user the scene leads back to the login. With one who has no packs it
    // stays and says so.
    game.Load("OpenPack");
    EXPECT_TRUE(game.StepUntil([] { return SceneNav::GetCurrentScene() == "LoginMenu"; }, 1));

    SignInLocal();
    game.Load("OpenPack");
    game.Step(3);
    EXPECT_TRUE(game.ShowsText("没有未开启的卡包"));
}

}  // namespace
}  // namespace Vyrmane::Testing
