/*
 * Checks the settings, tutorial and duplicate-selling panels through the same taps and drags a
 * player makes. Most tests sign in first, because `OpenHub` waits for a profile name, and then
 * open a panel from the hub. Results are read from the labels and also from what lies behind them:
 * audio, screen, rules or the profile. The selling test needs the web account, since it scripts
 * the backend's replies, while the tutorial without pages is built from inline QML and needs no
 * account.
 */
#include "audio/audio_tool.h"
#include "core/content/gameplay_data.h"
#include "display/screen.h"
#include "menu/settings/tutorial_panel.h"
#include "menu_fixture.h"

namespace Vyrmane::Testing {
namespace {

using Settings = MenuTest;

TEST_F(Settings, SlidersApplyOnReleaseAndAreRemembered) {
    SignInLocal();
    OpenHub();
    game.Tap("open_settings");
    game.Advance(0.5);
    EXPECT_EQ(Screen::GetWidth(), 1920) << "opening the panel changes nothing";

    const Vec2 middle = game.Get("music_vol").GetScreenPosition();
    // Press and release are separate here to tell preview from effect: at the middle the label
    // already reads 50 while the volume is still 1, and the release turns it into 0.5.
    game.Press(middle);
    EXPECT_EQ(game.TextOf("music_vol_txt"), "50");
    EXPECT_EQ(AudioTool::Get().music_vol, 1);
    game.Release(middle);
    EXPECT_EQ(AudioTool::Get().music_vol, 0.5F);

    // The drop point is the left edge of the screen, beyond the slider's own start, so the value
    // ends at its minimum whatever the slider's width.
    const auto drag_to_lowest = [&](const char* slider) { game.Drag(game.Get(slider), Vec2(0, middle.y)); };
    drag_to_lowest("quality");
    EXPECT_EQ(game.TextOf("quality_txt"), Screen::GetQualityNames().front());
    drag_to_lowest("resolution");
    game.Step(2);
    EXPECT_EQ(Screen::GetWidth(), Screen::GetResolutions().front().width);
    game.Tap("windowed");
    game.Step(2);
    EXPECT_TRUE(Screen::IsFullScreen());

    game.Restart();
    EXPECT_EQ(AudioTool::Get().music_vol, 0.5F);
    // The effects slider was not touched, so its volume must come back unchanged beside the stored
    // ones.
    EXPECT_EQ(AudioTool::Get().sfx_vol, 1);
    EXPECT_EQ(Screen::GetQualityLevel(), 0);
}

TEST_F(Settings, TheTutorialTurnsOnePageASwipeAndClosesAfterTheLast) {
    SignInLocal();
    OpenHub();
    game.Tap("open_tutorial");
    game.Advance(0.5);
    const Vec2 start = game.Get("drag_area").GetScreenPosition();
    // The page carries over from one swipe to the next. 200 to the right has no earlier page to
    // show, -49 is one short of the threshold, -600 still turns a single page, and -50 and 50 are
    // just enough to go to page 3 and back to 2.
    for (const auto& [distance, page] :
         {std::pair{200, "1"}, {-49, "1"}, {-600, "2"}, {-50, "3"}, {50, "2"}}) {
        game.Drag(start, start + Vec2(distance, 0));
        EXPECT_TRUE(game.TextOf("page_number").starts_with(page)) << distance;
    }

    // The cap of 20 ends the loop if the label never changes, and the check below then fails
    // instead of hanging.
    for (int turned = 0; turned < 20 && game.TextOf("TutorialPanel/next") == "下一步"; ++turned)
        game.Tap("TutorialPanel/next");
    EXPECT_EQ(game.TextOf("TutorialPanel/next"), "完成");
    game.Tap("TutorialPanel/next");
    game.Tap("open_tutorial");
    EXPECT_TRUE(game.TextOf("page_number").starts_with("1"));
}

TEST_F(Settings, ATutorialWithoutPagesOnlyOffersItsEnd) {
    game.LoadQml(R"(
        Dialog {
            behaviour: "TutorialPanel"
            frameWidth: 1200; frameHeight: 700
            Node { objectName: "pages" }
            Picture { objectName: "content_image"; width: 400; height: 300 }
            Label { objectName: "content_title" }
            Label { objectName: "content_text" }
            Label { objectName: "page_number" }
            Row { y: 400
                Button { objectName: "prev"; text: "上一步" }
                Button { objectName: "next" } }
        })");
    UI::TutorialPanel::Get()->Show(/*instant=*/true);
    const Vec2 middle = game.Get("TutorialPanel").GetScreenPosition();
    game.Drag(middle, middle - Vec2(400, 0));
    EXPECT_TRUE(UI::TutorialPanel::Get()->IsVisible()) << "a swipe has no page to turn";
    EXPECT_EQ(game.TextOf("next"), "完成");
    EXPECT_EQ(game.TextOf("content_text"), "");
    EXPECT_FALSE(game.CanTap("prev"));
    EXPECT_FALSE(game.CanTap("next"));
}

TEST_F(Settings, TheTutorialTellsTheNumbersOfTheShippedRules) {
    SignInLocal();
    OpenHub();
    std::string told;
    // Children without a text property add an empty string.
    for (const Widget* page : game.Get("TutorialPanel/pages").GetChildren())
        told += page->Get("text", "");

    const GameplayData& rules = GameplayData::Get();
    // The expected phrases are built from the loaded rules, so changing a rule without its
    // tutorial text fails here. The cast drops the decimals that `std::to_string` would print for
    // a fraction.
    for (const std::string& fact :
         {std::to_string(rules.hp_start) + " 点生命",
          std::to_string(static_cast<int>(rules.turn_duration)) + " 秒",
          std::to_string(rules.deck_size) + " 名角色", "最多 " + std::to_string(rules.mana_max) + " 点",
          "最多 " + std::to_string(rules.cards_max) + " 张"})
        EXPECT_NE(told.find(fact), std::string::npos) << fact;
}

TEST_F(Settings, SellingDuplicatesKeepsTwoCopiesOrShowsWhyItFailed) {
    // Edited before signing in, because that is when the profile is loaded.
    Backend().EditUser(kUser, [](StubUser& user) { user.cards.front().quantity = 5; });
    SignInWeb();
    OpenHub();
    game.Tap("hub_avatar");
    game.Tap("sell_duplicates");

    Backend().Fail("/users/cards/sell", 400, "Market closed");
    game.Tap("SellDuplicatePanel/sell");
    Settle();
    EXPECT_TRUE(game.ShowsText("Market closed"));

    Backend().ClearFaults();
    Backend().Answer("/users/cards/sell", 502, "<html>Bad Gateway</html>");
    game.Tap("SellDuplicatePanel/sell");
    Settle();
    EXPECT_TRUE(game.ShowsText("请求失败")) << "a reply that names no error";

    // With the faults gone the sale reaches the stub's own handling: of five copies three are sold
    // and two stay.
    Backend().ClearFaults();
    game.Tap("SellDuplicatePanel/sell");
    Settle();
    game.Advance(0.5);
    EXPECT_FALSE(game.IsShown("SellDuplicatePanel"));
    EXPECT_EQ(Profile().cards.front().quantity, 2);
    EXPECT_GT(Profile().coins, StubBackend::kStarterCoins);
}

}  // namespace
}  // namespace Vyrmane::Testing
