#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/records/account_records.h"
#include "accounts/records/mail_data.h"
#include "accounts/records/shop_records.h"
#include "accounts/user_data.h"
#include "accounts/web/web_request.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane {

class Game;

/// The client of the web backend, kept across scenes. It holds the login and keeps it alive; stored tokens
/// carry it to the next start, where `RefreshLogin` takes it up.
///
/// A failed operation gives nothing, false or 0 and leaves its reason in `GetLastError`. Paths that have no
/// operation here are called like this:
///
///     const WebResponse response =
///         co_await api->SendPostRequest(ApiClient::Url("/users/deck/", deck.tid), ApiTool::ToJson(deck));
class ApiClient : public Behaviour, public Single<ApiClient> {
public:
    static constexpr const char* kAccessTokenKey = "vyr_access_token";
    static constexpr const char* kRefreshTokenKey = "vyr_refresh_token";

    /// A server's client neither loads nor stores tokens.
    explicit ApiClient(bool is_server = false) : is_server(is_server) {}
    ~ApiClient() override { Expire(); }

    static std::string ServerURL();
    static std::string Url(std::string_view path) { return ServerURL().append(path); }
    /// `path` followed by an id or a user name as one path segment. For an id that cannot be one the result
    /// is empty, and a request to it fails without being sent.
    static std::string Url(std::string_view path, std::string_view id);

    // Requests. They carry the access token and are given up after their time-out.

    Task<WebResponse> SendGetRequest(std::string url);
    Task<WebResponse> SendPostRequest(std::string url, std::string json_data = {});
    Task<WebResponse> SendRequest(std::string url, std::string method, std::string json_data = {});
    /// Sends the request as it is, adding no token.
    Task<WebResponse> SendRequest(HttpRequest request);

    /// Empty for a success, and for a failure whose body gives no reason.
    static std::string GetError(const WebResponse& response);

    // The login.

    /// `user` is an e-mail address when it holds an "@", else a user name.
    Task<LoginResponse> Login(std::string user, std::string password);
    Task<LoginResponse> SteamLogin(std::string steam_id, std::string auth_ticket);
    Task<LoginResponse> RefreshLogin();
    /// Logs out, and does not log in.
    Task<RegisterResponse> Register(std::string email, std::string user, std::string password);
    Task<RegisterResponse> Register(RegisterRequest request);
    /// Ends the profile as well, so that a login under another name starts without one.
    void Logout();

    /// Either marks the login expired when it fails.
    Task<bool> KeepOnline();
    Task<bool> Validate();
    Task<std::optional<std::string>> SendGetVersion();

    /// Replaces `GetUserData` with the result, even with null, unless a logout came first: then the result
    /// is null and nothing is replaced.
    Task<std::shared_ptr<UserData>> LoadUserData();
    Task<std::shared_ptr<UserData>> LoadUserData(std::string name);

    bool IsConnected() const { return logged_in && !expired; }
    bool IsLoggedIn() const { return logged_in; }
    bool IsExpired() const { return expired; }
    bool IsBusy() const { return sending > 0; }
    const std::string& GetLastError() const { return last_error; }
    const std::string& GetLastRequest() const { return last_error; }
    const std::shared_ptr<UserData>& GetUserData() const { return udata; }

    static std::string_view ClientVersion();
    const std::string& ServerVersion() const { return api_version; }
    bool IsVersionValid() const { return ClientVersion() == api_version; }

    // Match records, for multiplayer games only. The outcome goes to the log.

    void CreateMatch(const Game& game);
    /// `winner_id` is -1 for a draw.
    void EndMatch(const Game& game, int winner_id);

    // Mail. Nothing is sent unless `IsConnected`.

    Task<std::optional<MailListResponse>> GetMailList();
    Task<int> GetUnreadMailCount();
    /// Also marks the mail as read.
    Task<std::optional<MailData>> GetMail(std::string mail_id);
    Task<std::optional<MailClaimResponse>> ClaimMail(std::string mail_id);
    Task<bool> DeleteMail(std::string mail_id);

    // The coin shop. Only the first two are sent without `IsConnected`.

    Task<std::optional<std::vector<ProductData>>> GetProducts();
    Task<std::optional<GetPaymentStatusResponse>> GetPaymentStatus(std::string order_id);
    Task<std::optional<TransactionData>> CreateTransaction(std::string product_tid, int coins, float price,
                                                           std::string currency,
                                                           std::string steam_order_id = {});
    Task<std::optional<TransactionData>> GetTransaction(std::string transaction_tid);
    Task<std::optional<std::vector<TransactionData>>> GetMyTransactions();
    Task<std::optional<GetPaymentUrlResponse>> GetPaymentUrl(std::string transaction_tid);

    /// Each is kept from the last `CreateTransaction` and can be read once; empty after that.
    std::string GetLastSteamUrl() { return std::exchange(last_steam_url, {}); }
    std::string GetLastPaymentMode() { return std::exchange(last_payment_mode, {}); }

    bool is_server;

    Event<const RegisterResponse&> onRegister;
    Event<const LoginResponse&> onLogin;
    Event<const LoginResponse&> onRefresh;
    Event<> onLogout;

    std::string user_id;
    std::string username;
    std::string access_token;
    std::string refresh_token;

protected:
    void Awake() override;
    void Update() override;

private:
    /// A failure without a request, and without a new last error, unless `IsConnected`.
    Task<WebResponse> SendIfConnected(std::string url, std::string method = WebRequest::METHOD_GET,
                                      std::string json_data = {});
    Task<LoginResponse> SendLogin(std::string path, std::string json_data,
                                  Event<const LoginResponse&>* event);
    Task<bool> CheckToken(std::string path);
    Task<> ReportMatch(std::string path, std::string json_data, std::string log_text);

    void ApplyLogin(const LoginResponse& login);
    void StoreTokens() const;

    std::string api_version;
    bool logged_in = false;
    bool expired = false;
    std::shared_ptr<UserData> udata;
    int sending = 0;
    std::string last_error;
    float refresh_timer = 0;
    float online_timer = 0;
    std::int64_t expiration_timestamp = 0;  ///< Unix seconds.
    int logouts = 0;                        ///< Tells a reply that the login it was asked for has ended.
    std::string last_steam_url;
    std::string last_payment_mode;
};

}  // namespace Vyrmane
