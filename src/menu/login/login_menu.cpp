/*
 * Runs the login scene: it tries the stored session behind a black cover and goes to the menu, or
 * uncovers the login form when that fails. Login and registration bracket their request with
 * BeginRequest and EndRequest, and share the flag `clicked`, which turns away a second request and
 * disables both buttons. A guest login only prepares a name and password, then goes through the
 * same form and login handler.
 */
#include "menu/login/login_menu.h"

#include <algorithm>

#include "accounts/authenticator_local.h"
#include "accounts/steam_manager.h"
#include "audio/audio_tool.h"
#include "menu/login/recovery_panel.h"
#include "menu/profile_change.h"
#include "net/vyr_network.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/protected_store.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tools/game_tool.h"
#include "tools/scene_nav.h"
#include "ui/black_panel.h"
#include "ui/parts.h"

namespace Vyrmane::UI {
namespace {

constexpr float kMusicVolume = 0.3F;
constexpr int kFirstGuestNumber = 100000;
constexpr int kGuestNumberBound = 999999;
constexpr size_t kGuestPasswordLength = 12;

Authenticator& Auth() {
    return VyrNetwork::Get().Auth();
}

bool IsBlank(const InputField* field) {
    return Texts::IsBlank(field->GetText());
}

/// Tab walks round the fields of a form, and Return presses its button.
void FollowKeys(std::vector<InputField*> fields, Button& submit) {
    if (Input::GetKeyDown(Key::Tab)) {
        // Hidden fields drop out of the round. In test mode Start hides the password, so Tab stays
        // on the user name.
        std::erase_if(fields, [](const InputField* field) { return !field->IsActive(); });
        auto next = std::ranges::find_if(fields, &InputField::IsFocused);
        // With no field focused, the first test stops before the increment, which must not step
        // past the end. From the last field the increment reaches the end and the round starts
        // again at the first; from the second of four it goes to the third.
        if (next == fields.end() || ++next == fields.end())
            next = fields.begin();
        (*next)->Focus();
    }
    if (Input::GetKeyDown(Key::Return))
        submit.Click();
}

}  // namespace

VYR_BEHAVIOUR(LoginMenu);

void LoginMenu::Awake() {
    login_panel = Require<UIPanel>("login_panel");
    login_user = Require<InputField>("login_user");
    login_password = Require<InputField>("login_password");
    login_button = BindButton("login_button", this, &LoginMenu::OnClickLogin);

    register_panel = Require<UIPanel>("register_panel");
    register_username = Require<InputField>("register_username");
    register_email = Require<InputField>("register_email");
    register_password = Require<InputField>("register_password");
    register_password_confirm = Require<InputField>("register_password_confirm");
    register_button = BindButton("register_button", this, &LoginMenu::OnClickRegister);

    error_msg = Find<Text>("error_msg");
    loader = Find("loader");

    BindButton("offline_login_button", this, &LoginMenu::OnClickOfflineLogin);
    BindButton("steam_login_button", this, &LoginMenu::OnClickSteamLogin);
    BindButton("switch_login", this, &LoginMenu::OnClickSwitchLogin);
    BindButton("switch_register", this, &LoginMenu::OnClickSwitchRegister);
    BindButton("switch_reset", this, &LoginMenu::OnClickSwitchReset);
    BindButton("quit", this, &LoginMenu::OnClickQuit);
}

void LoginMenu::Start() {
    AudioTool::Get().PlayMusic("music", Authored("music", ""), kMusicVolume);
    // The cover stays up until RefreshLogin leaves the scene or uncovers the form, so a player
    // whose session is restored does not see the form flash by.
    BlackPanel::Get()->Show(/*instant=*/true);
    SetLoader(false);
    Require<Text>("version")->SetText(fmt::format("Version {}", App::GetVersion()));
    login_user->SetText(Preferences::Get().GetString(kLastUserKey));

    // Test mode signs in by name alone on screen: the password field and the bottom row go, and
    // the guest button takes their place.
    const bool local = Authenticator::IsTest();
    login_password->SetActive(!local);
    Require("login_bottom")->SetActive(!local);
    Require("offline_login_button")->SetActive(local);
    // A remembered name leaves only the password to type, so the cursor starts there.
    if (!local && !IsBlank(login_user))
        SelectField(*login_password);
    RefreshLogin();
}

void LoginMenu::Update() {
    // Worked out anew each frame from the fields and `clicked`, so no handler has to refresh the
    // buttons after an edit or a request.
    login_button->SetInteractable(!clicked && !IsBlank(login_user));
    register_button->SetInteractable(!clicked && !IsBlank(register_username) && !IsBlank(register_email) &&
                                     !IsBlank(register_password) &&
                                     register_password->GetText() == register_password_confirm->GetText());

    // The recovery panel lies over the forms and submits its own fields. Without this return, the
    // Return key would also press the button of the form beneath.
    if (RecoveryPanel::Get()->IsVisible())
        return;
    if (login_panel->IsVisible())
        FollowKeys({login_user, login_password}, *login_button);
    else if (register_panel->IsVisible())
        FollowKeys({register_username, register_email, register_password, register_password_confirm},
                   *register_button);
}

Task<> LoginMenu::RefreshLogin() {
    if (co_await Auth().RefreshLogin()) {
        // No fade is started here, since the cover from Start is still up.
        SceneNav::GoTo("Menu");
    } else {
        login_panel->Show();
        BlackPanel::Get()->Hide();
    }
}

// Signs in with what the form holds. An empty password is let through to the authenticator,
// because test mode hides that field. After a success `clicked` stays set, so the buttons remain
// disabled while the scene fades out; only a failure calls EndRequest.
Task<> LoginMenu::OnClickLogin() {
    if (clicked || IsBlank(login_user))
        co_return;
    BeginRequest();
    // Copied before the wait, as the field can be edited meanwhile. The name stored for the next
    // start is then the one that signed in.
    const std::string user = login_user->GetText();
    if (co_await Auth().Login(user, login_password->GetText())) {
        Preferences::Get().SetString(kLastUserKey, user);
        FadeToScene("Menu");
    } else {
        EndRequest();
        SetError(Auth().GetError());
    }
}

// Creates an account but does not leave the scene: success fills the login form with the new name
// and password and shows it, so the player still has to press the login button. The guard repeats
// checks made in Update, because the handler can be called by other routes than an enabled button.
Task<> LoginMenu::OnClickRegister() {
    const std::string user = register_username->GetText();
    const std::string password = register_password->GetText();
    if (clicked || IsBlank(register_username) || IsBlank(register_email) ||
        password != register_password_confirm->GetText())
        co_return;
    BeginRequest();
    if (co_await Auth().Register(user, register_email->GetText(), password)) {
        FillLogin(user, password);
        login_panel->Show();
        register_panel->Hide();
    } else {
        SetError(Auth().GetError());
    }
    // Releases the buttons on both paths. It leaves the message alone, so an error set just above
    // stays visible.
    EndRequest();
}

// Signs in a guest, test mode only. The name and password are made on first use and read back
// later, so the same guest returns each time.
void LoginMenu::OnClickOfflineLogin() {
    if (clicked)
        return;
    if (!Authenticator::IsTest()) {
        SetError("单机模式仅在离线模式下可用");
        return;
    }
    Preferences& preferences = Preferences::Get();
    std::string name = preferences.GetString(kGuestNameKey);
    std::string password = ProtectedStore::Get().GetString(kGuestPasswordKey);
    // The name is the key to the guest's profile, so a lost password (a locked keyring) does not replace it.
    if (name.empty()) {
        name = fmt::format("Guest{}", GameTool::GetRandom().Range(kFirstGuestNumber, kGuestNumberBound));
        preferences.SetString(kGuestNameKey, name);
    }
    if (password.empty()) {
        // Padding to sixteen hex digits ensures there are twelve to cut: 0x00ab12cd34ef5678 gives
        // 00ab12cd34ef, which carries 48 random bits.
        password = fmt::format("{:016x}", SecureRandomUInt64()).substr(0, kGuestPasswordLength);
        ProtectedStore::Get().SetString(kGuestPasswordKey, password);
    }
    if (const std::string avatar = Authored("default_avatar", ""); !avatar.empty())
        preferences.SetString(AuthenticatorLocal::kOfflineAvatarKey, avatar);
    preferences.Save();
    // Must come before OnClickLogin, which reads the name and password from the form.
    FillLogin(name, password);
    OnClickLogin();
}

void LoginMenu::OnClickSteamLogin() {
    if (clicked)
        return;
    // The store's facade issues no login tickets, so even a running store cannot sign anybody in.
    const SteamUserManager* store = SteamUserManager::Instance();
    SetError(store && store->IsUserLoggedIn() ? "此版本不支持 Steam 登录"
                                              : "Steam 未登录，请先启动 Steam 客户端并登录");
}

void LoginMenu::OnClickSwitchLogin() {
    login_panel->Show();
    register_panel->Hide();
    FillLogin("", "");
    SelectField(*login_user);
}

// Clears the message that both forms share, but not what was typed into the register form earlier.
void LoginMenu::OnClickSwitchRegister() {
    login_panel->Hide();
    register_panel->Show();
    SetPartText(error_msg, "");
    SelectField(*register_username);
}

void LoginMenu::OnClickSwitchReset() {
    RecoveryPanel::Get()->Show();
}

void LoginMenu::OnClickQuit() {
    App::Get().Quit();
}

void LoginMenu::FadeToScene(const std::string& scene) {
    BlackPanel::Get()->FadeToRun(scene);
}

// Also clears the message, so a caller that wants to show an error must set it afterwards.
void LoginMenu::FillLogin(std::string_view user, std::string_view password) {
    login_user->SetText(user);
    login_password->SetText(password);
    SetPartText(error_msg, "");
}

void LoginMenu::BeginRequest() {
    // Set before the caller first waits, so a second click finds it already true.
    clicked = true;
    SetPartText(error_msg, "");
    SetLoader(true);
}

void LoginMenu::EndRequest() {
    clicked = false;
    SetLoader(false);
}

// An empty message is shown as the general request error, while the log gets it as it came.
// Without a text in the scene, the log is the only place it appears.
void LoginMenu::SetError(std::string_view message) {
    Log::Error("[LoginMenu] {}", message);
    if (error_msg)
        error_msg->SetText(message.empty() ? kRequestError : message);
    else
        Log::Error("[LoginMenu] error_msg is null");
}

void LoginMenu::SetLoader(bool active) {
    if (loader)
        loader->SetActive(active);
    else
        Log::Warning("[LoginMenu] loader is null, target active={}", active ? "True" : "False");
}

void LoginMenu::SelectField(InputField& field) {
    if (!GameTool::IsMobile())
        field.Focus();
}

void LoginMenu::LogLoginRefs(std::string_view stage) const {
    Log::Info("[LoginMenu] {}: error_msg={} loader={}", stage, error_msg != nullptr, loader != nullptr);
}

}  // namespace Vyrmane::UI
