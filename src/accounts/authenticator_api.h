#pragma once

#include "accounts/authenticator.h"

namespace Vyrmane {

class ApiClient;
struct LoginResponse;

/// Accounts on the web backend, through the `ApiClient`. Without one, nobody is signed in
/// and every operation fails.
class AuthenticatorApi : public Authenticator {
public:
    static ApiClient* Client();

    using Authenticator::Login;
    Task<bool> Login(std::string name, std::string token) override;
    Task<bool> SteamLogin(std::string steam_id, std::string auth_ticket);
    Task<bool> RefreshLogin() override;
    /// True once the account exists, even when the login that follows fails.
    Task<bool> Register(std::string name, std::string email, std::string token) override;
    Task<std::shared_ptr<UserData>> LoadUserData() override;
    void Logout() override;

    bool IsSignedIn() const override;
    bool IsExpired() const override;
    /// 0 until a login with credentials: a refresh does not set it.
    int GetPermission() const override { return permission; }
    std::shared_ptr<UserData> GetUserData() const override;
    std::string GetError() const override;

private:
    /// Each gives the reply's `success`.
    bool TakeIdentity(const LoginResponse& login);
    bool TakeLogin(const LoginResponse& login);

    int permission = 0;
};

}  // namespace Vyrmane
