#pragma once

#include <string>

#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The profile's dialog for the e-mail address and the password of a web account.
class AccountEditor : public UIPanel {
public:
    /// Opens it with nothing editable.
    void OnClickEdit() { SetMode(Mode::View); }
    void OnClickChangeEmail() { SetMode(Mode::ChangeEmail); }
    void OnClickChangePass() { SetMode(Mode::ChangePassword); }
    void OnClickEditConfirm();
    void OnClickResendConfirm();

protected:
    void Awake() override;

private:
    enum class Mode { View, ChangeEmail, ChangePassword };

    void SetMode(Mode value);
    Task<> Post(std::string path, std::string json, bool changes_profile = false);

    InputField* user_email = nullptr;
    InputField* user_password_prev = nullptr;
    InputField* user_password_new = nullptr;
    InputField* user_password_confirm = nullptr;
    Button* edit_change_email = nullptr;
    Button* edit_change_password = nullptr;
    Button* resend_button = nullptr;
    Button* confirm_button = nullptr;
    Text* edit_error = nullptr;
    Mode mode = Mode::View;
};

}  // namespace Vyrmane::UI
