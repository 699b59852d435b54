#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "core/content/network_data.h"
#include "menu/hub/placeholder_ads.h"
#include "net/vyr_network.h"
#include "support/backend/await_reply.h"
#include "support/backend/stub_backend.h"
#include "support/screens/test_screens.h"
#include "tools/scene_nav.h"

namespace Vyrmane::Testing {

/// The game as its `main` sets it up, with either kind of account. A test begins with `SignInLocal` or
/// `SignInWeb`, changes the profile if it needs to, and calls `OpenHub`.
class MenuTest : public ::testing::Test {
protected:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "open-sesame";

    /// Started on first use, with the shipped catalogue and the account `kUser`.
    StubBackend& Backend() {
        if (!backend) {
            backend.emplace(AssetPath("content"));
            backend->AddUser(kUser, kPassword);
        }
        return *backend;
    }

    /// Brings up the services, with nobody signed in. Call it again after `game.Restart()`.
    void Boot(AuthenticatorType accounts) {
        NetworkData::Get().auth_type = accounts;
        if (accounts == AuthenticatorType::Api)
            NetworkData::Get().api_url = Backend().Address();
        VyrNetwork::Get();
        AdSdk::Install(std::make_unique<UI::PlaceholderAds>());
    }

    void SignInLocal() { SignIn(AuthenticatorType::LocalSave); }
    void SignInWeb() { SignIn(AuthenticatorType::Api); }

    /// Each reload may replace it, so do not keep the reference.
    static UserData& Profile() { return *Authenticator::Get()->GetUserData(); }

    /// Changes and saves a local profile; a web one is changed through `Backend().EditUser`.
    void EditLocalProfile(const std::function<void(UserData&)>& edit) {
        edit(Profile());
        ASSERT_TRUE(game.Await(Authenticator::Get()->SaveUserData()));
    }

    void OpenHub() {
        game.Load("Menu");
        WaitForHub();
    }

    /// Until the hub shows the profile and its curtain is up.
    void WaitForHub() {
        ASSERT_TRUE(WaitFor([&] {
            return SceneNav::GetCurrentScene() == "Menu" && !game.TextOf("hub_username").empty() &&
                   !game.IsShown("BlackPanel");
        }));
        Settle();
    }

    /// For what the backend does in its own time.
    bool WaitFor(const std::function<bool()>& done) { return PollForReply(game, done); }

    /// Until every request has been answered and its screen has seen the answer.
    void Settle() {
        const auto idle = [] { return !ApiClient::Get() || !ApiClient::Get()->IsBusy(); };
        do {
            ASSERT_TRUE(WaitFor(idle));
            game.Step(3);
        } while (!idle());
    }

private:
    void SignIn(AuthenticatorType accounts) {
        Boot(accounts);
        ASSERT_TRUE(AwaitReply(game, Authenticator::Get()->Login(kUser, kPassword)));
        ASSERT_TRUE(AwaitReply(game, Authenticator::Get()->LoadUserData()));
    }

    std::optional<StubBackend> backend;  // outlives the game's requests

protected:
    TestScreens game;
};

}  // namespace Vyrmane::Testing
