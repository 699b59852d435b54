#include "menu/social/account_editor.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "accounts/web/api_tool.h"
#include "menu/hub/main_menu.h"
#include "menu/profile_change.h"

namespace Vyrmane::UI {
namespace {

/// Fills the masked fields while they cannot be edited. It is never sent.
constexpr std::string_view kPasswordPlaceholder = "********";

}  // namespace

VYR_BEHAVIOUR(AccountEditor);

void AccountEditor::Awake() {
    UIPanel::Awake();
    user_email = Require<InputField>("email");
    user_password_prev = Require<InputField>("password_previous");
    user_password_new = Require<InputField>("password_new");
    user_password_confirm = Require<InputField>("password_confirm");
    edit_error = Require<Text>("edit_error");
    edit_change_email = BindButton("change_email", this, &AccountEditor::OnClickChangeEmail);
    edit_change_password = BindButton("change_password", this, &AccountEditor::OnClickChangePass);
    resend_button = BindButton("resend", this, &AccountEditor::OnClickResendConfirm);
    confirm_button = BindButton("confirm", this, &AccountEditor::OnClickEditConfirm);
}

void AccountEditor::SetMode(Mode value) {
    const auto user = Authenticator::Get()->GetUserData();
    if (!user)
        return;
    mode = value;
    const bool password = mode == Mode::ChangePassword;
    user_email->SetText(user->email);
    user_email->SetReadOnly(mode != Mode::ChangeEmail);
    for (InputField* field : {user_password_prev, user_password_new, user_password_confirm}) {
        field->SetText(password ? "" : kPasswordPlaceholder);
        field->SetReadOnly(!password);
    }
    user_password_new->SetActive(password);
    user_password_confirm->SetActive(password);
    edit_change_email->SetActive(mode == Mode::View);
    edit_change_password->SetActive(mode == Mode::View);
    resend_button->SetActive(mode == Mode::View && user->validation_level == 0);
    confirm_button->SetActive(mode != Mode::View);
    edit_error->SetText("");
    Show();

    if (mode != Mode::View)
        (password ? user_password_prev : user_email)->Focus();
}

void AccountEditor::OnClickEditConfirm() {
    edit_error->SetText("");
    const std::string email = user_email->GetText();
    const std::string password = user_password_new->GetText();
    if (mode == Mode::ChangeEmail && !email.empty())
        Post("/users/email/edit/", ApiTool::ToJson(EditEmailRequest{email}), /*changes_profile=*/true);
    else if (mode == Mode::ChangePassword && !password.empty() &&
             password == user_password_confirm->GetText())
        Post("/users/password/edit/",
             ApiTool::ToJson(EditPasswordRequest{user_password_prev->GetText(), password}));
}

void AccountEditor::OnClickResendConfirm() {
    edit_error->SetText("");
    Post("/users/email/resend", "");
}

Task<> AccountEditor::Post(std::string path, std::string json, bool changes_profile) {
    const auto reply = co_await RequestChange(ApiClient::Url(path), std::move(json));
    if (!reply) {
        edit_error->SetText(reply.error);
        co_return;
    }
    Hide();
    if (changes_profile)
        MainMenu::Get()->RefreshUserData();
}

}  // namespace Vyrmane::UI
