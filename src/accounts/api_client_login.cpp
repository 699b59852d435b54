/*
 * Signs the web client in and out and keeps its session alive. The sign-in calls build a request
 * and pass it to SendLogin, which awaits the reply and lets ApplyLogin copy it into the client's
 * fields and the protected store. Update then watches the token's expiry and starts a refresh or a
 * keep-alive call. Logout raises the `logouts` counter, which SendLogin and LoadUserData compare
 * across their co_await to drop a reply that belongs to a session already ended.
 */
#include "accounts/api_client.h"
#include "platform/clock.h"
#include "platform/protected_store.h"

namespace Vyrmane {
namespace {

constexpr float kKeepAliveSeconds = 300;
constexpr float kRefreshRetrySeconds = 5;
/// A token counts as expired this long before it is, so that no request in flight outlives it.
constexpr int kExpiryMarginSeconds = 10;

constexpr const char* kLoggedOutError = "已退出登录";

// Whole seconds, with the fraction dropped: a clock value of 12999 gives 12.
std::int64_t UnixSeconds() {
    return Clock::UtcNow() / 1000;
}

/// The HTTP result decides the outcome, so the body's own `success` and `error` are not read: whatever they
/// hold, they neither change the outcome nor make the reply unreadable.
template <Record T>
std::optional<T> ReadReply(std::string_view body) {
    return Json::Read<T>(body, {"success", "error"});
}

/// A 2xx page that is not a login reply, such as a public network's portal, signs nobody in.
LoginResponse ReadLogin(const WebResponse& response) {
    const auto body = ReadReply<LoginResponse>(response.data);
    LoginResponse login = body.value_or(LoginResponse{});
    // Both must hold: the HTTP result, and a body that could be read as a login.
    login.success = response.success && body;
    login.error = response.success && !body ? WebRequest::kUnreadableReply : response.error;
    return login;
}

}  // namespace

void ApiClient::Awake() {
    // A server keeps no tokens, and a client that already has a user keeps the ones it holds. Only
    // tokens are restored here, so Update stays idle until a login or refresh sets `logged_in`.
    if (is_server || !user_id.empty())
        return;
    access_token = ProtectedStore::Get().GetString(kAccessTokenKey);
    refresh_token = ProtectedStore::Get().GetString(kRefreshTokenKey);
}

void ApiClient::Update() {
    if (!logged_in)
        return;
    // Once set, the flag stays until ApplyLogin clears it. With an expiry at 1000, the token
    // counts as expired from 991 on.
    expired = expired || UnixSeconds() > expiration_timestamp - kExpiryMarginSeconds;

    // This timer also runs while the token is good, so the first refresh after a long session
    // starts at once and only the retries are spaced out.
    refresh_timer += Clock::DeltaTime();
    if (expired && refresh_timer > kRefreshRetrySeconds) {
        refresh_timer = 0;
        RefreshLogin();
    }

    online_timer += Clock::DeltaTime();
    // No keep-alive goes out with an expired token; the refresh that replaces it also restarts
    // this timer.
    if (!expired && online_timer > kKeepAliveSeconds) {
        online_timer = 0;
        KeepOnline();
    }
}

Task<LoginResponse> ApiClient::Login(std::string user, std::string password) {
    // This has to come before SendLogin, which takes its count of logouts at the start. It also
    // makes the reply to any earlier login still under way count as stale.
    Logout();
    LoginRequest request{.password = std::move(password)};
    // An '@' anywhere in the name selects `email`; the other field stays empty.
    std::string& field = user.find('@') != user.npos ? request.email : request.username;
    field = std::move(user);
    return SendLogin("/auth", ApiTool::ToJson(request), &onLogin);
}

Task<LoginResponse> ApiClient::SteamLogin(std::string steam_id, std::string auth_ticket) {
    Logout();
    const SteamLoginRequest request{.steam_id = std::move(steam_id), .auth_ticket = std::move(auth_ticket)};
    return SendLogin("/auth/steam", ApiTool::ToJson(request), &onLogin);
}

// Unlike the other two ways in, this does not log out first, since that would wipe the refresh
// token it has to send.
Task<LoginResponse> ApiClient::RefreshLogin() {
    return SendLogin("/auth/refresh", ApiTool::ToJson(AutoLoginRequest{refresh_token}), &onRefresh);
}

// The strings are taken by value so that the coroutine owns them while it is suspended. `event` is
// only a pointer and must outlive the request.
Task<LoginResponse> ApiClient::SendLogin(std::string path, std::string json_data,
                                         Event<const LoginResponse&>* event) {
    // If this is 3 and a logout during the request makes the counter 4, the reply is discarded
    // even when the server accepted it.
    const int logouts_before = logouts;
    LoginResponse login = ReadLogin(co_await SendPostRequest(Url(path), std::move(json_data)));
    if (logouts == logouts_before) {
        ApplyLogin(login);
    } else {
        // The caller must not see the tokens or the success of a login that was not applied.
        login = {};
        login.error = kLoggedOutError;
    }
    // Raised for failures too, so listeners have to check `success`. The client's own fields are
    // up to date by now.
    event->Raise(login);
    co_return login;
}

// A refused login changes nothing but `last_error`. After a failed refresh the old tokens and
// `expired` therefore remain, and Update tries again.
void ApiClient::ApplyLogin(const LoginResponse& login) {
    last_error = login.error;
    if (!login.success)
        return;
    user_id = login.id;
    username = login.username;
    access_token = login.access_token;
    refresh_token = login.refresh_token;
    api_version = login.version;
    logged_in = true;
    expired = false;
    refresh_timer = online_timer = 0;
    // The server sends a lifetime, not a date: at 1000 with a duration of 3600 the token ends at
    // 4600, and Update treats it as expired from 4591.
    expiration_timestamp = UnixSeconds() + login.duration;
    StoreTokens();
}

Task<RegisterResponse> ApiClient::Register(std::string email, std::string user, std::string password) {
    return Register(
        {.email = std::move(email), .username = std::move(user), .password = std::move(password)});
}

Task<RegisterResponse> ApiClient::Register(RegisterRequest request) {
    Logout();
    const WebResponse response = co_await SendPostRequest(Url("/users/register"), ApiTool::ToJson(request));
    auto registration = ReadReply<RegisterResponse>(response.data).value_or(RegisterResponse{});
    // Success follows the HTTP result alone here, so an unreadable body leaves the other fields at
    // their defaults without turning the registration into a failure.
    registration.success = response.success;
    registration.error = response.error;
    onRegister.Raise(registration);
    co_return registration;
}

void ApiClient::Logout() {
    logged_in = false;
    ++logouts;
    user_id = username = access_token = refresh_token = api_version = last_error = "";
    // The client outlives the scene, so the next account must not be shown this one's profile.
    udata = nullptr;
    onLogout.Raise();
    // The tokens are empty by now, so this overwrites the stored ones and the next start finds
    // nothing to restore.
    StoreTokens();
}

void ApiClient::StoreTokens() const {
    if (is_server)
        return;
    ProtectedStore::Get().SetString(kAccessTokenKey, access_token);
    ProtectedStore::Get().SetString(kRefreshTokenKey, refresh_token);
}

Task<bool> ApiClient::KeepOnline() {
    return CheckToken("/auth/keep");
}

Task<bool> ApiClient::Validate() {
    return CheckToken("/auth/validate");
}

Task<bool> ApiClient::CheckToken(std::string path) {
    if (!IsConnected())
        co_return false;
    const bool accepted = (co_await SendGetRequest(Url(path))).success;
    // Any failed request counts as a refusal, which leads Update to refresh the login. A good
    // reply does not clear a flag that is already set.
    expired = expired || !accepted;
    co_return accepted;
}

Task<std::optional<std::string>> ApiClient::SendGetVersion() {
    const WebResponse response = co_await SendGetRequest(Url("/version"));
    if (!response.success)
        co_return std::nullopt;
    api_version = ApiTool::JsonToValue<VersionResponse>(response.data).version;
    co_return api_version;
}

Task<std::shared_ptr<UserData>> ApiClient::LoadUserData() {
    const int logouts_before = logouts;
    auto profile = co_await LoadUserData(username);
    // The profile of an account that has signed out since it was asked for.
    if (logouts != logouts_before)
        co_return nullptr;
    // A failed load arrives as null and replaces the profile held so far.
    udata = std::move(profile);
    co_return udata;
}

// Leaves `udata` alone, so it can fetch any user's profile without disturbing that of the
// signed-in one.
Task<std::shared_ptr<UserData>> ApiClient::LoadUserData(std::string name) {
    const WebResponse response = co_await SendIfConnected(Url("/users/", name));
    if (!response.success)
        co_return nullptr;
    // A profile of defaults would look real, with its coins and its empty collection.
    auto profile = Json::Read<UserData>(response.data);
    if (!profile) {
        last_error = WebRequest::kUnreadableReply;
        co_return nullptr;
    }
    co_return std::make_shared<UserData>(std::move(*profile));
}

}  // namespace Vyrmane
