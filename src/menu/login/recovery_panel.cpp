/*
 * Resets a password with two requests: one sends the e-mail address, the next sends it again with
 * the code and the new password. Each step does nothing while the API client is busy, and on
 * failure shows the error in its own text and stays open for another try. Success passes the
 * address to the login form and closes the panel.
 */
#include "menu/login/recovery_panel.h"

#include "accounts/api_client.h"
#include "menu/login/login_menu.h"
#include "menu/profile_change.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(RecoveryPanel);

void RecoveryPanel::Awake() {
    UIPanel::Awake();
    reset_email = Require<InputField>("reset_email");
    reset_error = Require<Text>("reset_error");
    confirm_panel = Require<UIPanel>("confirm_panel");
    confirm_code = Require<InputField>("confirm_code");
    confirm_password = Require<InputField>("confirm_password");
    confirm_pass_confirm = Require<InputField>("confirm_pass_confirm");
    confirm_error = Require<Text>("confirm_error");

    BindButton("reset", this, &RecoveryPanel::OnClickReset);
    BindButton("confirm", this, &RecoveryPanel::OnClickResetConfirm);
    BindButton("reset_back", this, &RecoveryPanel::OnClickBack);
    BindButton("confirm_back", this, &RecoveryPanel::OnClickBack);
    reset_email->onSubmit.Add(this, [this] { OnClickReset(); });
    confirm_pass_confirm->onSubmit.Add(this, [this] { OnClickResetConfirm(); });
}

void RecoveryPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshPanel();
}

void RecoveryPanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    // The back buttons of both steps end here, so going back from the second step closes the whole
    // panel instead of returning to the first.
    confirm_panel->Hide();
}

void RecoveryPanel::RefreshPanel() {
    // Instant, so that a second step left open last time is not seen fading out over the first.
    confirm_panel->Hide(/*instant=*/true);
    for (InputField* field : {reset_email, confirm_code, confirm_password, confirm_pass_confirm})
        field->SetText("");
    reset_error->SetText("");
    confirm_error->SetText("");
}

Task<> RecoveryPanel::OnClickReset() {
    if (ApiClient::Get()->IsBusy())
        co_return;
    reset_error->SetText("");
    const ResetPasswordRequest request{reset_email->GetText()};
    if (request.email.empty())
        co_return;

    const auto reply =
        co_await RequestChange(ApiClient::Url("/users/password/reset"), ApiTool::ToJson(request));
    if (!reply) {
        reset_error->SetText(reply.error);
        co_return;
    }
    // The e-mail field is about to be covered; the code must not be typed into it.
    Input::ClearFocus();
    confirm_panel->Show();
}

Task<> RecoveryPanel::OnClickResetConfirm() {
    if (ApiClient::Get()->IsBusy())
        co_return;
    confirm_error->SetText("");
    // The address comes from the first step's field, which must therefore keep its text until this
    // request is built; RefreshPanel clears it only on the next Show.
    const ResetConfirmPasswordRequest request{reset_email->GetText(), confirm_code->GetText(),
                                              confirm_password->GetText()};
    if (request.code.empty() || request.password.empty() || confirm_pass_confirm->GetText().empty())
        co_return;
    // Compared here, so a mistyped pair costs no request.
    if (request.password != confirm_pass_confirm->GetText()) {
        confirm_error->SetText("Passwords don't match");
        co_return;
    }

    const auto reply =
        co_await RequestChange(ApiClient::Url("/users/password/reset/confirm"), ApiTool::ToJson(request));
    if (reply) {
        // The password is left blank for the player to type the new one. FillLogin also removes an
        // old error from the login form.
        LoginMenu::Get()->FillLogin(request.email, "");
        Hide();
    } else {
        confirm_error->SetText(reply.error);
    }
}

}  // namespace Vyrmane::UI
