#pragma once

#include <string>
#include <vector>

#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The scene "LoginMenu": restores the last login, or offers the forms that lead to "Menu".
class LoginMenu : public View, public Single<LoginMenu> {
public:
    static constexpr const char* kLastUserKey = "vyr_last_user";
    static constexpr const char* kGuestNameKey = "vyr_offline_user";
    static constexpr const char* kGuestPasswordKey = "vyr_offline_pass";

    Task<> OnClickLogin();
    Task<> OnClickRegister();
    void OnClickOfflineLogin();
    void OnClickSteamLogin();
    void OnClickSwitchLogin();
    void OnClickSwitchRegister();
    static void OnClickSwitchReset();
    /// Leaves for the hub, which checks the login itself.
    static void OnClickGo() { FadeToScene("Menu"); }
    static void OnClickQuit();

    static void FadeToScene(const std::string& scene);
    void FillLogin(std::string_view user, std::string_view password);
    void SetError(std::string_view message);
    void SetLoader(bool active);
    /// Not on a phone, where it would raise the keyboard unasked.
    static void SelectField(InputField& field);
    /// Logs which of the optional parts the scene has.
    void LogLoginRefs(std::string_view stage) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Task<> RefreshLogin();
    void BeginRequest();
    void EndRequest();

    UIPanel* login_panel = nullptr;
    InputField* login_user = nullptr;
    InputField* login_password = nullptr;
    Button* login_button = nullptr;

    UIPanel* register_panel = nullptr;
    InputField* register_username = nullptr;
    InputField* register_email = nullptr;
    InputField* register_password = nullptr;
    InputField* register_password_confirm = nullptr;
    Button* register_button = nullptr;

    Text* error_msg = nullptr;  ///< May be absent.
    Widget* loader = nullptr;   ///< May be absent.
    bool clicked = false;       ///< A request is running, or the scene is being left.
};

}  // namespace Vyrmane::UI
