/*
 * Fits the ApiClient to the Authenticator interface. The login calls await the client and pass its
 * reply to TakeLogin or TakeIdentity, which copy the user into the inherited fields. Signed-in
 * state, expiry, profile and error are asked of the client on each call, so they follow changes it
 * makes by itself, such as a refresh.
 */
#include "accounts/authenticator_api.h"

#include "accounts/api_client.h"

namespace Vyrmane {

ApiClient* AuthenticatorApi::Client() {
    return ApiClient::Get();
}

Task<bool> AuthenticatorApi::Login(std::string name, std::string token) {
    if (!Client())
        co_return false;
    co_return TakeLogin(co_await Client()->Login(std::move(name), std::move(token)));
}

Task<bool> AuthenticatorApi::SteamLogin(std::string steam_id, std::string auth_ticket) {
    if (!Client())
        co_return false;
    co_return TakeLogin(co_await Client()->SteamLogin(std::move(steam_id), std::move(auth_ticket)));
}

Task<bool> AuthenticatorApi::RefreshLogin() {
    if (!Client())
        co_return false;
    // Takes only the identity, so the permission from an earlier login stays as it was.
    co_return TakeIdentity(co_await Client()->RefreshLogin());
}

Task<bool> AuthenticatorApi::Register(std::string name, std::string email, std::string token) {
    if (!Client())
        co_return false;
    // The name and password are copied, not moved, because the login below still needs them. Note
    // that the client takes the e-mail address first.
    const RegisterResponse registration = co_await Client()->Register(std::move(email), name, token);
    if (registration.success)
        co_await Login(std::move(name), std::move(token));
    co_return registration.success;
}

Task<std::shared_ptr<UserData>> AuthenticatorApi::LoadUserData() {
    return Client() ? Client()->LoadUserData() : Authenticator::LoadUserData();
}

void AuthenticatorApi::Logout() {
    // The inherited fields are cleared even when there is no client.
    Authenticator::Logout();
    if (Client())
        Client()->Logout();
    permission = 0;
}

bool AuthenticatorApi::IsSignedIn() const {
    return Client() && Client()->IsLoggedIn();
}

bool AuthenticatorApi::IsExpired() const {
    return Client() && Client()->IsExpired();
}

std::shared_ptr<UserData> AuthenticatorApi::GetUserData() const {
    return Client() ? Client()->GetUserData() : nullptr;
}

std::string AuthenticatorApi::GetError() const {
    return Client() ? Client()->GetLastError() : "";
}

// A refused login leaves the identity of the current user in place.
bool AuthenticatorApi::TakeIdentity(const LoginResponse& login) {
    if (login.success) {
        logged_in = true;
        user_id = login.id;
        username = login.username;
    }
    return login.success;
}

bool AuthenticatorApi::TakeLogin(const LoginResponse& login) {
    if (login.success)
        permission = login.permission_level;
    return TakeIdentity(login);
}

}  // namespace Vyrmane
