/*
 * Loads short scenes, works their panels, tabs and buttons through taps, method calls and raised
 * events, and checks what is then shown. The fixture stands on the plain display, without the
 * shipped content. Fades move with the manual clock, so a check after `Advance` or `Step` sees an
 * exact state, and some checks stand before the step to see the state in between.
 */
#include <gtest/gtest.h>

#include "client/game_client.h"
#include "core/content/network_data.h"
#include "support/screens/test_screens.h"
#include "tools/scene_nav.h"
#include "ui/black_panel.h"
#include "ui/icon_button.h"
#include "ui/match_panels.h"
#include "ui/tab_button.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {
namespace {

class Panels : public ::testing::Test, public Testing::TestDisplay {};

TEST_F(Panels, FadeFromWhereTheyAreAndSwitchOffWhenGone) {
    LoadQml(R"(Panel { objectName: "panel" })");
    auto& panel = Get<UIPanel>("panel");
    EXPECT_FALSE(panel.IsActive());
    int shows = 0;
    panel.onShow.Add(this, [&] { ++shows; });

    panel.SetVisible(true);
    panel.SetVisible(true);
    EXPECT_EQ(shows, 1);
    Advance(0.1);
    // The fade runs at 4 a second: 0.1 s gives 0.4, and after the toggle 0.04 s takes 0.16 off
    // again, leaving 0.24 rather than starting from 1.
    EXPECT_NEAR(panel.GetAlpha(), 0.4, 1e-4);
    EXPECT_FALSE(panel.IsFullyVisible());
    panel.Toggle();
    Advance(0.04);
    EXPECT_NEAR(panel.GetAlpha(), 0.24, 1e-4);

    panel.Show(true);
    panel.Hide();
    // From full alpha a fade takes 0.25 s, so the panel is still on after 0.2 s and off after 0.26
    // s.
    Advance(0.2);
    EXPECT_TRUE(panel.IsActive());
    Advance(0.06);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Panels, WithoutAFadeChangeAtOnceButSwitchOffAStepLater) {
    LoadQml(R"(Panel { objectName: "panel"; display_speed: 0 })");
    auto& panel = Get<UIPanel>("panel");
    panel.Show();
    EXPECT_TRUE(panel.IsFullyVisible());
    panel.Hide();
    EXPECT_EQ(panel.GetAlpha(), 0);
    // The alpha drops at once, yet the object is switched off in the next step, so code that runs
    // in between still meets an active panel.
    EXPECT_TRUE(panel.IsActive());
    Step();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Panels, ADialogIsModalAndClosesByItsButtonOrItsBackdrop) {
    LoadQml(R"(Button { objectName: "behind" } Dialog { objectName: "dialog" })");
    auto& dialog = Get<UIPanel>("dialog");
    for (const auto* way : {"dialog/close", "dialog/backdrop"}) {
        dialog.Show(true);
        EXPECT_FALSE(CanTap("behind"));
        // A tap on the dialog itself must not count as one on the backdrop, which would close it.
        TapAt(dialog.Node().GetScreenPosition());
        EXPECT_TRUE(dialog.IsVisible());
        Tap(way);
        EXPECT_FALSE(dialog.IsVisible());
    }
}

TEST_F(Panels, TheLoadingTextFollowsTheConnection) {
    LoadQml(R"(Node { behaviour: "GameClient" } LoadPanel {} BlackPanel {})");
    Client::GameClient& client = *Client::GameClient::Get();
    LoadPanel::Get()->Show(true);
    EXPECT_FALSE(BlackPanel::Get()->IsActive());
    EXPECT_TRUE(ShowsText("连接服务器..."));
    client.onConnectGame.Raise();
    // The opponent being ready must not move the text on; the player's own id does.
    client.onPlayerReady.Raise(client.GetOpponentPlayerID());
    EXPECT_EQ(TextOf("load_txt"), "发送玩家数据...");
    client.onPlayerReady.Raise(client.GetPlayerID());
    EXPECT_EQ(TextOf("load_txt"), "等待其他玩家...");
    client.onGameStart.Raise();
    EXPECT_EQ(TextOf("load_txt"), "");
}

TEST_F(Panels, ALostConnectionCanOnlyBeLeftForTheLogin) {
    Scenes::Get().Register("LoginMenu", [] {});
    LoadQml("ConnectionPanel {}");
    ConnectionPanel::Get()->Show();
    // This tap must leave the panel open, as the next one needs its button.
    Tap("backdrop");
    Tap("quit");
    EXPECT_EQ(SceneNav::GetCurrentScene(), "LoginMenu");
}

TEST_F(Panels, TabsOfAGroupShowOnePanel) {
    LoadQml(R"(Row { TabButton { objectName: "a"; group: "menu"; ui_panel: "first"; active: true }
                     TabButton { objectName: "b"; group: "menu"; ui_panel: "second"; is_mail_tab: true }
                     TabButton { objectName: "other"; group: "friends"; active: true } }
               Panel { objectName: "first" } Panel { objectName: "second" })");
    EXPECT_TRUE(Get<UIPanel>("first").IsVisible());
    const TabButton* clicked = nullptr;
    TabButton::onClickAny.Add(this, [&](TabButton& tab) { clicked = &tab; });
    Tap("b");
    EXPECT_EQ(clicked, &Get<TabButton>("b"));
    EXPECT_FALSE(Get<UIPanel>("first").IsVisible());
    EXPECT_TRUE(Get<UIPanel>("second").IsVisible());
    EXPECT_FALSE(IsShown("a/highlight"));
    EXPECT_TRUE(IsShown("other/highlight"));

    // The dot needs both the `Api` accounts and unread mail: `Api` with 2 shows it, `LocalSave`
    // with 2 and `Api` with 0 do not.
    const auto dot_shows = [&](AuthenticatorType accounts, int unread) {
        NetworkData::Get().auth_type = accounts;
        TabButton::SetUnreadMailCount(unread);
        Step();
        return IsShown("b/red_dot");
    };
    EXPECT_TRUE(dot_shows(AuthenticatorType::Api, 2));
    // Checked while the dot of `b` is showing, as `a` is no mail tab.
    EXPECT_FALSE(IsShown("a/red_dot"));
    EXPECT_FALSE(dot_shows(AuthenticatorType::LocalSave, 2));
    EXPECT_FALSE(dot_shows(AuthenticatorType::Api, 0));
}

TEST_F(Panels, ToggleTextColoursTheCaptionByTheState) {
    LoadQml(R"(Checkbox { objectName: "owned"; behaviour: "ToggleText" })");
    Tap("owned");
    EXPECT_NEAR(Get<Text>("caption").GetColor().b, Colors::kYellow.b, 1e-3);
    Tap("owned");
    EXPECT_EQ(Get<Text>("caption").GetColor(), Colors::kWhite);
}

TEST_F(Panels, ASecondClickTurnsAGroupOfIconButtonsOff) {
    LoadQml(R"(Row { IconButton { objectName: "a"; group: "team"; on_if_all_off: true }
                     IconButton { objectName: "b"; group: "team" } })");
    Tap("b");
    EXPECT_TRUE(Get<IconButton>("b").IsActive());
    EXPECT_FALSE(IsShown("a/active_img"));
    Tap("b");
    EXPECT_TRUE(IconButton::IsAllOff("team"));
    // With the whole group off, `a` is lit through `on_if_all_off`, though it is not active
    // itself.
    EXPECT_TRUE(IsShown("a/active_img"));
    EXPECT_FALSE(IsShown("b/active_img"));
}

}  // namespace
}  // namespace Vyrmane::UI
