#pragma once

#include "accounts/authenticator.h"

namespace Vyrmane {

/// Accounts on this device: any name that can be a file's signs in, with no password, and has its profile in
/// "NAME.user".
class AuthenticatorLocal : public Authenticator {
public:
    /// Preference keys: the name that is signed in, and the avatar that a guest chose.
    static constexpr const char* kUserKey = "vyr_user";
    static constexpr const char* kOfflineAvatarKey = "vyr_offline_avatar";

    using Authenticator::Login;
    Task<bool> Login(std::string name) override;
    Task<bool> RefreshLogin() override;
    void LoginTest(const std::string& name) override;

    /// A name without a file gets a starter profile, which the next save writes.
    Task<std::shared_ptr<UserData>> LoadUserData() override;
    Task<bool> SaveUserData() override;
    void Logout() override;

    std::shared_ptr<UserData> GetUserData() const override { return udata; }
    std::string GetError() const override { return error; }

private:
    std::string FileName() const;
    void ReadProfile();
    /// False while an unreadable file is still where the next save would go.
    bool MoveUnreadableFileAside();

    std::shared_ptr<UserData> udata;
    bool file_unreadable = false;
    std::string error;  ///< Why the last login was refused.
};

}  // namespace Vyrmane
