/*
 * Tests the API client's session: signing in, keeping alive, refreshing, logging out and storing
 * the refresh token. A test first sets the backend's answers, faults or clock. It then awaits a
 * call, or steps the app until the client's own upkeep sends a request, and checks the client's
 * public state. Restarts show what the protected store has kept.
 */
#include "accounts/authenticator_api.h"
#include "platform/files.h"
#include "platform/protected_store.h"
#include "web_fixture.h"

namespace Vyrmane::Testing {
namespace {

class WebLogin : public WebTest {
protected:
    static std::string StoredToken() { return ProtectedStore::Get().GetString("vyr_refresh_token"); }

    /// Steps until the upkeep starts a request, and gives the seconds that took.
    double SecondsToNextRequest() {
        // The client must be idle at this point, since a request already under way would end the
        // wait at once.
        const double start = Clock::RealTime();
        EXPECT_TRUE(app.StepUntil([&] { return api->IsBusy(); }, 400));
        return Clock::RealTime() - start;
    }
};

TEST_F(WebLogin, TheStatusDecidesAndEveryAttemptIsAnnounced) {
    std::vector<bool> heard;
    api->onLogin.Add(&app, [&](const LoginResponse& login) { heard.push_back(login.success); });

    // The sign-in uses the email address, and the client still ends up with the username from the
    // reply.
    SignIn("alice@example.com");
    EXPECT_EQ(api->user_id, alice.id);
    EXPECT_EQ(api->username, "alice");
    EXPECT_TRUE(api->IsVersionValid());

    EXPECT_EQ(Await(api->Login("alice", "wrong")).error, "用户名或密码错误");
    EXPECT_EQ(api->GetLastError(), "用户名或密码错误");
    EXPECT_FALSE(api->IsLoggedIn());

    // The status 200 outweighs the body: despite `success` being false this counts as a sign-in,
    // and the error text is dropped.
    backend.Answer("/auth", 200, R"({"success":false,"error":"no","duration":60})");
    EXPECT_EQ(Await(api->Login("alice", "wrong")).error, "");
    EXPECT_TRUE(api->IsConnected());
    // One entry for each of the three attempts, the failed one included.
    EXPECT_EQ(heard, (std::vector{true, false, true}));
}

TEST_F(WebLogin, OnlyTheMembersThatAReplyReadsCanMakeItUnreadable) {
    // The first four bodies are odd only in `success` and `error`, which the client takes from the
    // outcome instead. The last two spoil `username` and `duration`, which it has to read.
    const struct {
        std::string body;
        bool success;
    } cases[] = {
        {R"({"username":"alice","duration":60,"success":1})", true},
        {R"({"username":"alice","duration":60,"success":"yes"})", true},
        {R"({"username":"alice","duration":60,"error":{"code":3}})", true},
        {R"({"username":"alice","duration":60,"error":[],"success":null})", true},
        {R"({"username":["alice"],"duration":60})", false},
        {R"({"username":"alice","duration":"long","success":true})", false},
    };
    for (const auto& [body, success] : cases) {
        backend.Answer("/auth", 200, body);
        const LoginResponse login = Await(api->Login("alice", kPassword));
        EXPECT_EQ(login.success, success) << body;
        EXPECT_EQ(api->IsConnected(), success) << body;
        EXPECT_EQ(login.error, success ? "" : "服务器回复无法读取") << body;
        EXPECT_EQ(api->GetLastError(), login.error) << body;
        // The fifth case follows a successful one, so the empty name shows that a failed attempt
        // clears the old session.
        EXPECT_EQ(api->username, success ? "alice" : "") << body;
    }

    // Registration follows the same rule: the odd `success` and `error` do no harm, and the id is
    // still read.
    backend.Answer("/users/register", 200, R"({"id":"b1","username":"bob","success":"yes","error":{}})");
    const RegisterResponse registration = Await(api->Register("bob@example.com", "bob", kPassword));
    EXPECT_TRUE(registration.success);
    EXPECT_EQ(registration.id, "b1");
    EXPECT_EQ(registration.error, "");
}

TEST_F(WebLogin, APageThatIsNoLoginReplyKeepsTheStoredTokens) {
    SignIn();
    const std::string token = StoredToken();
    Restart();
    // A page like this arrives with status 200 but is no answer from the game's server. The
    // refresh fails, yet nothing has refused the token, so it must stay for a later try.
    backend.Answer("/auth", 200, "<html>Welcome to our network</html>");
    EXPECT_FALSE(Await(api->RefreshLogin()).success);
    EXPECT_FALSE(api->IsLoggedIn());
    EXPECT_EQ(StoredToken(), token);
}

TEST_F(WebLogin, ATokenIsRenewedTenSecondsEarlyAndRetriedEveryFive) {
    backend.SetTokenLifetime(100);
    SignIn();
    // Both tokens are noted now, because a successful refresh replaces them.
    const std::string first = api->access_token;
    const std::string refresh_token = api->refresh_token;

    backend.Fail("/auth/refresh", 503, "down");
    // A lifetime of 100 s less the 10 s margin puts the renewal at about 90 s; the check accepts
    // 89.7 to 91.3.
    EXPECT_NEAR(SecondsToNextRequest(), 90.5, 0.8);
    // The client counts the token as expired from the renewal on, though some of its lifetime is
    // left.
    EXPECT_TRUE(api->IsExpired());
    const double attempt = Clock::Time();
    Settle();
    // A server that is down refuses nobody: the login stands, only the connection counts as lost.
    EXPECT_TRUE(api->IsLoggedIn());
    EXPECT_FALSE(api->IsConnected());

    backend.ClearFaults();
    SecondsToNextRequest();
    // Measured from the start of the failed attempt, not from its reply.
    EXPECT_NEAR(Clock::Time() - attempt, 5, 0.05);
    Settle();
    EXPECT_TRUE(api->IsConnected());
    EXPECT_NE(api->access_token, first);
    // The store must follow the renewal, or the next start would use the old token.
    EXPECT_EQ(StoredToken(), api->refresh_token);
    ASSERT_EQ(backend.GetRequests().size(), 2U);
    // The retry still sends the token from the sign-in, so the failed attempt must not have
    // dropped it.
    EXPECT_EQ(backend.GetRequests()[1].body, R"({"refresh_token":")" + refresh_token + "\"}");
}

TEST_F(WebLogin, ARefusedKeepAliveLeadsToARefresh) {
    SignIn();
    // With no renewal due, the upkeep sends a keep-alive after 300 s.
    EXPECT_NEAR(SecondsToNextRequest(), 300, 0.5);
    Settle();
    EXPECT_TRUE(api->IsConnected());

    // Only the backend's clock jumps ahead. The client still believes in its token and learns of
    // the expiry from the refused keep-alive.
    backend.AdvanceTime(3600);
    SecondsToNextRequest();
    // The refusal first marks the token as expired, and only then does the refresh connect again,
    // so the two are awaited in this order.
    ASSERT_TRUE(PollForReply(app, [&] { return api->IsExpired(); }));
    ASSERT_TRUE(PollForReply(app, [&] { return api->IsConnected(); }));
    std::vector<std::string> seen;
    for (const StubRequest& request : backend.GetRequests())
        seen.push_back(request.target + " " + std::to_string(request.status));
    EXPECT_EQ(seen, (std::vector<std::string>{"/auth/keep 200", "/auth/keep 401", "/auth/refresh 200"}));
}

TEST_F(WebLogin, ALogoutIsNotUndoneByARefreshOrAProfileInFlight) {
    backend.AddUser("bob", kPassword);
    SignIn();
    ASSERT_TRUE(Await(api->LoadUserData()));
    // Not awaited, so that the logout overtakes it.
    const auto refresh = api->RefreshLogin();
    // Has to be set before the load, so that the profile's reply is held back until after the
    // logout.
    backend.Stall("/users/alice");
    const auto profile = api->LoadUserData();
    api->Logout();
    EXPECT_FALSE(api->GetUserData()) << "the next account would be shown it";
    EXPECT_FALSE(Await(refresh).success);
    EXPECT_FALSE(api->IsLoggedIn());
    // A late refresh reply would have stored a new token here.
    EXPECT_EQ(StoredToken(), "");

    SignIn("bob");
    // Lets alice's reply through only now that bob is signed in, when it could be mistaken for his
    // profile.
    backend.ClearFaults();
    EXPECT_FALSE(Await(profile));
    EXPECT_FALSE(api->GetUserData()) << "alice's profile arrived after her logout";
    EXPECT_EQ(Await(api->LoadUserData())->username, "bob");
}

TEST_F(WebLogin, TokensSurviveARestartButStayOutOfLogsPreferencesAndServers) {
    SignIn();
    const std::string token = api->refresh_token;
    // Any stored preference will do: the file has to exist to be searched below.
    Preferences::Get().SetInt("any", 1);

    Restart(/*is_server=*/true);
    EXPECT_EQ(api->refresh_token, "");
    // A server's sign-in and logout must neither replace nor erase the token that the player's
    // client has stored.
    SignIn();
    api->Logout();

    Restart();
    EXPECT_EQ(api->refresh_token, token);
    EXPECT_FALSE(api->IsLoggedIn());
    // Takes up the restored token: having it is not yet a login, but the refresh makes it one.
    AuthenticatorApi accounts;
    EXPECT_TRUE(Await(accounts.RefreshLogin()));
    EXPECT_EQ(accounts.GetUsername(), "alice");
    EXPECT_EQ(accounts.GetPermission(), 0);

    const auto preferences = Files::Read(DataPath("preferences.json"));
    ASSERT_TRUE(preferences);
    // Searched for after the client and the server sessions, so neither may have written any of
    // these.
    for (const char* secret : {"access-", "refresh-", kPassword}) {
        EXPECT_FALSE(app.log.Contains(secret));
        EXPECT_EQ(preferences->find(secret), std::string::npos);
    }
}

TEST_F(WebLogin, TheAuthenticatorRegistersSignsInAndSignsOut) {
    const auto accounts = Authenticator::Create(AuthenticatorType::Api);
    // The name is taken, since the fixture already has an alice.
    EXPECT_FALSE(Await(accounts->Register("alice", "new@example.com", kPassword)));
    EXPECT_EQ(accounts->GetError(), "用户名已被注册");

    EXPECT_TRUE(Await(accounts->Register("哪吒", "nezha@example.com", kPassword)));
    // No login call was made: a successful registration signs in by itself.
    EXPECT_TRUE(accounts->IsConnected());
    EXPECT_EQ(accounts->GetUserId(), backend.GetUser("哪吒").id);
    EXPECT_EQ(accounts->GetPermission(), 1);
    EXPECT_EQ(Await(accounts->LoadUserData())->email, "nezha@example.com");
    EXPECT_EQ(accounts->GetUserData()->coins, StubBackend::kStarterCoins);

    accounts->Logout();
    EXPECT_FALSE(accounts->IsSignedIn());
    EXPECT_EQ(accounts->GetPermission(), 0);

    backend.Fail("/auth", 500, "down");
    // Only the sign-in that follows fails here. The account has been made, so the registration
    // still reports success.
    EXPECT_TRUE(Await(accounts->Register("bob", "bob@example.com", kPassword)));
    EXPECT_FALSE(accounts->IsSignedIn());
}

// Uses a plain `TestApp`, so there is no API client. Each call must then complete with a failure,
// and the logout must do nothing harmful.
TEST(WebLoginWithoutClient, NobodyIsSignedInAndEverythingFails) {
    TestApp app;
    AuthenticatorApi accounts;
    EXPECT_FALSE(app.Await(accounts.Login("alice", "pw")));
    EXPECT_FALSE(app.Await(accounts.RefreshLogin()));
    EXPECT_FALSE(app.Await(accounts.Register("alice", "a@b", "pw")));
    EXPECT_FALSE(app.Await(accounts.LoadUserData()));
    accounts.Logout();
    EXPECT_FALSE(accounts.IsSignedIn() || accounts.IsExpired() || accounts.GetUserData());
    EXPECT_EQ(accounts.GetError(), "");
}

}  // namespace
}  // namespace Vyrmane::Testing
