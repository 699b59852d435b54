#pragma once

#include <memory>
#include <string>

#include "accounts/user_data.h"
#include "core/content/enums.h"
#include "platform/handle.h"
#include "platform/task.h"

namespace Vyrmane {

/// The account service: who is signed in, and their profile. On its own it signs in only through `LoginTest`.
class Authenticator : public Tracked {
public:
    virtual ~Authenticator() = default;

    /// Web accounts for `Api`, local ones for any other value.
    static std::unique_ptr<Authenticator> Create(AuthenticatorType type);

    /// Makes `Get` answer with this one for as long as it lives. The caller keeps ownership.
    static void Install(Authenticator* authenticator);
    /// Null until one is installed.
    static Authenticator* Get();

    /// Whether the settings ask for local accounts.
    static bool IsTest();
    /// Whether the settings ask for web accounts.
    static bool IsApi();

    virtual Task<> Initialize();

    virtual Task<bool> Login(std::string name);
    /// `token` is the password.
    virtual Task<bool> Login(std::string name, std::string token);
    /// Restores the last login.
    virtual Task<bool> RefreshLogin();
    /// Signs a name in without any check.
    virtual void LoginTest(const std::string& name);
    /// Signs the new account in as well.
    virtual Task<bool> Register(std::string name, std::string email, std::string token);

    /// Each load may give a new object; `GetUserData` has the current one.
    virtual Task<std::shared_ptr<UserData>> LoadUserData();
    virtual Task<bool> SaveUserData();

    virtual void Logout();

    virtual bool IsInited() const { return inited; }
    virtual bool IsConnected() const { return IsSignedIn() && !IsExpired(); }
    virtual bool IsSignedIn() const { return logged_in; }
    virtual bool IsExpired() const { return false; }
    virtual std::string GetUserId() const { return user_id; }
    virtual std::string GetUsername() const { return username; }
    virtual int GetPermission() const { return logged_in ? 1 : 0; }
    virtual std::shared_ptr<UserData> GetUserData() const { return nullptr; }
    /// Why the last operation failed, when that is known.
    virtual std::string GetError() const { return {}; }

protected:
    std::string user_id;
    std::string username;
    bool logged_in = false;
    bool inited = false;
};

}  // namespace Vyrmane
