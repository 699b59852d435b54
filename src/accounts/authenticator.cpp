/*
 * Chooses the account service and supplies the behaviour its subclasses fall back on. The plain
 * Login, LoadUserData and SaveUserData wait a frame and report failure. Register leads to the
 * two-argument Login, which leads to the one-argument form, as does RefreshLogin, so a subclass
 * that overrides only that last one changes them all.
 */
#include "accounts/authenticator.h"

#include "accounts/authenticator_api.h"
#include "accounts/authenticator_local.h"
#include "core/content/network_data.h"

namespace Vyrmane {
namespace {

// Does not own the service; a later Install replaces the earlier one.
Handle<Authenticator> installed;

}  // namespace

std::unique_ptr<Authenticator> Authenticator::Create(AuthenticatorType type) {
    if (type == AuthenticatorType::Api)
        return std::make_unique<AuthenticatorApi>();
    return std::make_unique<AuthenticatorLocal>();
}

void Authenticator::Install(Authenticator* authenticator) {
    installed = authenticator;
}

Authenticator* Authenticator::Get() {
    return installed.Get();
}

bool Authenticator::IsTest() {
    return NetworkData::Get().auth_type == AuthenticatorType::LocalSave;
}

bool Authenticator::IsApi() {
    return NetworkData::Get().auth_type == AuthenticatorType::Api;
}

Task<> Authenticator::Initialize() {
    inited = true;
    co_await NextFrame();
}

Task<bool> Authenticator::Login(std::string) {
    co_await NextFrame();
    co_return false;
}

// The password is dropped here, so a subclass that checks it must override this form.
Task<bool> Authenticator::Login(std::string name, std::string) {
    return Login(std::move(name));
}

Task<bool> Authenticator::RefreshLogin() {
    return Login(username);
}

void Authenticator::LoginTest(const std::string& name) {
    // Without a backend to issue ids, the name serves as the id too.
    user_id = username = name;
    logged_in = true;
}

Task<bool> Authenticator::Register(std::string name, std::string, std::string token) {
    return Login(std::move(name), std::move(token));
}

Task<std::shared_ptr<UserData>> Authenticator::LoadUserData() {
    co_await NextFrame();
    co_return nullptr;
}

Task<bool> Authenticator::SaveUserData() {
    co_await NextFrame();
    co_return false;
}

void Authenticator::Logout() {
    user_id = username = "";
    logged_in = false;
}

}  // namespace Vyrmane
