/*
 * Reloads the player's profile and changes it, either in place with a local save or by a request
 * to the backend. Both kinds of change report failure as a result with a text for the player.
 */
#include "menu/profile_change.h"

#include "accounts/api_client.h"
#include "menu/hub/main_menu.h"

namespace Vyrmane::UI {
namespace {

constexpr const char* kSaveError = "存档写入失败，本次操作未生效";

}  // namespace

Task<> ReloadProfile() {
    if (MainMenu* hub = MainMenu::Get())
        co_await hub->RefreshUserData();
    else
        co_await Authenticator::Get()->LoadUserData();
}

Task<Result<>> EditLocalProfile(std::function<void(UserData&)> edit) {
    const auto profile = SignedInProfile();
    if (!profile)
        co_return Failure{kNoProfileError};
    // The edit works on the live profile, which is what SaveUserData writes, so this copy is
    // needed to undo it when saving fails.
    UserData before = *profile;
    edit(*profile);
    if (co_await Authenticator::Get()->SaveUserData())
        co_return Result<>();
    *profile = std::move(before);
    co_return Failure{kSaveError};
}

Task<Result<std::string>> RequestChange(std::string url, std::string json, std::string method) {
    WebResponse response =
        co_await ApiClient::Get()->SendRequest(std::move(url), std::move(method), std::move(json));
    if (response.success)
        co_return std::move(response.data);
    // An empty error is replaced, so a screen that prints it never shows a blank failure.
    co_return Failure{response.error.empty() ? kRequestError : response.error};
}

}  // namespace Vyrmane::UI
