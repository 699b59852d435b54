/*
 * Logs an admin in and changes another account's permission level through the backend. Login
 * reveals the permission panel only for an admin and remembers the account's name. SetPermission
 * then makes two requests, one to find the target's id and one to post the level, and both methods
 * report through the same status text.
 */
#include "admin/change_permission.h"

#include "accounts/api_client.h"
#include "accounts/web/api_tool.h"
#include "platform/text.h"

namespace Vyrmane {

VYR_BEHAVIOUR(ChangePermission);

void ChangePermission::Awake() {
    username_txt = Require<InputField>("username");
    password_txt = Require<InputField>("password");
    permission_panel = Require<UI::UIPanel>("permission_panel");
    target_user_txt = Require<InputField>("target_user");
    target_perm_txt = Require<InputField>("target_level");
    error = Require<Text>("status");
    BindButton("login", this, &ChangePermission::OnClickLogin);
    BindButton("update", this, &ChangePermission::OnClickUpdate);
    username_txt->SetText(Authored("username", "admin"));
}

void ChangePermission::OnClickLogin() {
    if (!username_txt->GetText().empty() && !password_txt->GetText().empty())
        Login(username_txt->GetText(), password_txt->GetText());
}

void ChangePermission::OnClickUpdate() {
    const std::string target = target_user_txt->GetText();
    const std::optional<int> level = Texts::ParseInt(target_perm_txt->GetText());
    // Text that isn't a number gives no level, and the click does nothing. The logged-in name is
    // refused too, which keeps admins from changing their own level by that name.
    if (!target.empty() && level && target != logged_user)
        SetPermission(target, *level);
}

Task<> ChangePermission::Login(std::string user, std::string password) {
    ShowStatus("");
    const LoginResponse login = co_await ApiClient::Get()->Login(std::move(user), std::move(password));
    if (!login.success) {
        ShowFailure(login.error);
    } else if (login.permission_level < UserData::kAdminPermission) {
        ShowStatus("Not an admin user");
    } else {
        // The account's name, not the typed text, which may be its e-mail address.
        logged_user = login.username;
        permission_panel->Show();
    }
}

Task<> ChangePermission::SetPermission(std::string target, int level) {
    ShowStatus("");
    ApiClient& api = *ApiClient::Get();
    // The name is looked up first because the edit path takes the account's id.
    WebResponse response = co_await api.SendGetRequest(ApiClient::Url("/users/", target));
    if (response.success) {
        const std::string id = ApiTool::JsonToValue<UserData>(response.data).id;
        // Reuses response, so a failure of either request ends in the same ShowFailure below.
        response = co_await api.SendPostRequest(ApiClient::Url("/users/permission/edit/", id),
                                                ApiTool::ToJson(ChangePermissionRequest{level}));
    }
    if (response.success)
        ShowStatus("Success!", Colors::kGreen);
    else
        ShowFailure(response.error);
}

// An empty reason would otherwise leave the status blank, as if nothing had happened.
void ChangePermission::ShowFailure(std::string_view reason) {
    ShowStatus(reason.empty() ? "Request failed" : reason);
}

void ChangePermission::ShowStatus(std::string_view text, Color color) {
    error->SetText(text);
    error->SetColor(color);
}

}  // namespace Vyrmane
