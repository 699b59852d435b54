/*
 * Gives web tests a stub backend, an app and an API client wired to each other. Requests finish
 * only while the app is being driven, so tests go through Await for a result or Settle for calls
 * whose task they drop. Signing in clears the recorded requests, which leaves a test with only its
 * own.
 */
#pragma once

#include <gtest/gtest.h>

#include "accounts/api_client.h"
#include "core/content/network_data.h"
#include "support/backend/await_reply.h"
#include "support/backend/stub_backend.h"

namespace Vyrmane::Testing {

/// A client, signed out, and a backend that knows alice.
class WebTest : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "open-sesame";

    explicit WebTest(const std::string& content_dir = {}) : backend(content_dir) {
        alice = backend.AddUser("alice", kPassword);
        AddClient();
    }

    void AddClient(bool is_server = false) {
        // The settings are written before the client is created, and again after each restart, so
        // that it finds the stub's address.
        NetworkData::Get().api_url = backend.Address();
        NetworkData::Get().api_https = false;
        NetworkData::Get().auth_type = AuthenticatorType::Api;
        api = &SceneObject::Create("Api").Add<ApiClient>(is_server);
    }

    // Replaces api as well; a pointer kept from before must not be used afterwards.
    void Restart(bool is_server = false) {
        app.Restart();
        AddClient(is_server);
    }

    template <class T>
    T Await(Task<T> task) {
        return AwaitReply(app, task);
    }

    void SignIn(const std::string& name = "alice") {
        // A failed assertion leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(Await(api->Login(name, kPassword)).success) << api->GetLastError();
        backend.ClearRequests();
    }

    void Settle() {
        ASSERT_TRUE(PollForReply(app, [&] { return !api->IsBusy(); }));
    }

    WebResponse Get(const std::string& path) { return Await(api->SendGetRequest(ApiClient::Url(path))); }

    template <Record T>
    WebResponse Post(const std::string& path, const T& body) {
        return Await(api->SendPostRequest(ApiClient::Url(path), ApiTool::ToJson(body)));
    }

    // Declared before the app and so destroyed after it: the client can still reach the backend
    // while it shuts down.
    StubBackend backend;
    TestApp app;
    StubUser alice;
    ApiClient* api = nullptr;
};

}  // namespace Vyrmane::Testing
