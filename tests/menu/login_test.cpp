/*
 * Drives the login screen from outside, by taps and typing, and checks the result on screen, in
 * the stub backend and after a restart. A test calls `Start` to boot the services and load the
 * scene, then `WaitForForm` before it touches the form. Taps that send a request go through
 * `Submit`, or are followed by `Settle`, so that the answer is on screen before it is checked. The
 * services do not survive `game.Restart()`, so `Start` has to follow it.
 */
#include "menu/login/login_menu.h"
#include "menu_fixture.h"

namespace Vyrmane::Testing {
namespace {

class Login : public MenuTest {
protected:
    void Start(AuthenticatorType accounts) {
        Boot(accounts);
        game.Load("LoginMenu");
    }

    void WaitForForm() {
        ASSERT_TRUE(WaitFor([&] { return game.CanTap("login_user"); }));
    }

    void Submit(std::string_view button) {
        game.Tap(button);
        Settle();
    }
};

TEST_F(Login, AGuestKeepsTheNameAcrossARestartAndALogout) {
    Start(AuthenticatorType::LocalSave);
    WaitForForm();
    EXPECT_FALSE(game.IsShown("login_password"));
    EXPECT_FALSE(game.IsShown("login_bottom"));
    EXPECT_FALSE(game.CanTap("login_button"));
    game.Tap("offline_login_button");
    WaitForHub();
    const std::string guest = game.TextOf("hub_username");
    // "Guest" takes five characters, which leaves six for the part that tells guests apart.
    EXPECT_TRUE(guest.starts_with("Guest") && guest.size() == 11) << guest;
    EXPECT_EQ(Profile().avatar, "玉兔");

    game.Restart();
    Start(AuthenticatorType::LocalSave);
    // No button is tapped after the restart: the stored guest alone has to carry the login scene
    // on to the hub.
    game.Step(3);
    EXPECT_EQ(SceneNav::GetCurrentScene(), "Menu");
    WaitForHub();

    game.Tap("logout");
    WaitForForm();
    game.Tap("offline_login_button");
    WaitForHub();
    EXPECT_EQ(game.TextOf("hub_username"), guest);
}

TEST_F(Login, RegistersFailsRecoversSignsInAndComesBackOnTheStoredToken) {
    Start(AuthenticatorType::Api);
    WaitForForm();
    EXPECT_FALSE(game.IsShown("offline_login_button"));
    // The button is hidden for web accounts, so the handler is called directly to reach its own
    // refusal.
    UI::LoginMenu::Get()->OnClickOfflineLogin();
    EXPECT_EQ(game.TextOf("error_msg"), "单机模式仅在离线模式下可用");
    game.Tap("steam_login_button");
    EXPECT_TRUE(game.ShowsText("Steam 未登录"));

    game.Tap("switch_register");
    game.Fill("register_username", "bob");
    // Each Tab moves the focus on by one field: email, password, repeated password. The last text
    // is one letter short, and the "t" typed later completes it, which works only while the
    // refused form keeps the focus there.
    for (const char* text : {"bob@example.com", "first-secret", "first-secre"}) {
        game.PressKey(Key::Tab);
        game.Type(text);
    }
    game.PressKey(Key::Return);
    Settle();
    EXPECT_FALSE(Backend().HasUser("bob")) << "the passwords differ";
    game.Type("t");
    game.PressKey(Key::Return);
    Settle();
    ASSERT_TRUE(Backend().HasUser("bob"));
    EXPECT_EQ(game.TextOf("login_user"), "bob");

    game.Fill("login_password", "wrong");
    Submit("login_button");
    EXPECT_TRUE(game.ShowsText("用户名或密码错误"));

    game.Tap("switch_reset");
    game.Fill("reset_email", "nobody@example.com");
    // This tap is not settled, so its request is still open when the second one comes.
    game.Tap("reset");
    Submit("reset");
    EXPECT_EQ(Backend().GetRequests("/users/password/reset").size(), 1) << "a second tap while one is sent";
    EXPECT_NE(game.TextOf("reset_error"), "");
    game.Fill("reset_email", "bob@example.com");
    game.PressKey(Key::Return);
    Settle();
    EXPECT_FALSE(game.Get<InputField>("reset_email").IsFocused());
    game.Fill("confirm_code", Backend().GetUser("bob").reset_code);
    game.Fill("confirm_password", "second-secret");
    game.Fill("confirm_pass_confirm", "another");
    Submit("confirm");
    EXPECT_EQ(game.TextOf("confirm_error"), "Passwords don't match");
    // Differing passwords are caught in the form, before a request goes out.
    EXPECT_TRUE(Backend().GetRequests("/users/password/reset/confirm").empty());
    game.Fill("confirm_pass_confirm", "second-secret");
    Submit("confirm");
    EXPECT_EQ(game.TextOf("login_user"), "bob@example.com");

    game.Fill("login_password", "second-secret");
    game.PressKey(Key::Return);
    WaitForHub();
    EXPECT_EQ(game.TextOf("hub_username"), "bob");

    game.Restart();
    Start(AuthenticatorType::Api);
    WaitForHub();
    EXPECT_EQ(game.TextOf("hub_username"), "bob");
    game.Tap("logout");
    WaitForForm();
    EXPECT_EQ(game.TextOf("login_user"), "bob@example.com") << "what was typed at the last login";
}

TEST_F(Login, WithoutABackendTheHubSendsBackToAFormThatSaysWhyItFails) {
    Boot(AuthenticatorType::Api);
    // Has to come after `Boot`, which sets the address of the running backend, and before the
    // scene loads.
    NetworkData::Get().api_url = StubBackend().Address();  // stopped at once
    game.Load("Menu");
    WaitForForm();
    game.Fill("login_user", kUser);
    game.Fill("login_password", kPassword);
    Submit("login_button");
    EXPECT_NE(game.TextOf("error_msg"), "");
    EXPECT_FALSE(game.IsShown("loader"));
    EXPECT_TRUE(game.CanTap("login_button"));
}

}  // namespace
}  // namespace Vyrmane::Testing
