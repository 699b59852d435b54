/*
 * Declares a view that works in two steps: a login reveals the permission panel, and an update
 * then looks up the target account and posts its new level.
 */
#pragma once

#include <string>

#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane {

/// Lets an administrator set the permission level of another account.
class ChangePermission : public View {
public:
    void OnClickLogin();
    void OnClickUpdate();

protected:
    void Awake() override;

private:
    Task<> Login(std::string user, std::string password);
    Task<> SetPermission(std::string target, int level);
    void ShowFailure(std::string_view reason);
    void ShowStatus(std::string_view text, Color color = Colors::kRed);

    InputField* username_txt = nullptr;
    InputField* password_txt = nullptr;
    UI::UIPanel* permission_panel = nullptr;
    InputField* target_user_txt = nullptr;
    InputField* target_perm_txt = nullptr;
    Text* error = nullptr;
    // Empty until an admin has logged in; OnClickUpdate refuses this name as the target.
    std::string logged_user;
};

}  // namespace Vyrmane
