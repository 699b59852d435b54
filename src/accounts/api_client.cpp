/*
 * Sends the backend's HTTP requests as coroutines that poll their transfer until it is done or out
 * of time. The other ways to send lead to `SendRequest(HttpRequest)`, which keeps the busy count
 * and the last error. An id that `Url` cannot use becomes an empty url, which that method turns
 * into an error, so callers need not check ids first.
 */
#include "accounts/api_client.h"

#include "accounts/web/web_tool.h"
#include "core/content/network_data.h"
#include "platform/app.h"
#include "platform/log.h"
#include "tools/time_tool.h"

namespace Vyrmane {
namespace {

constexpr const char* kInvalidIdError = "名称或编号无效";

/// Counts a request for as long as its routine lives, however that ends.
class BusyGuard {
public:
    explicit BusyGuard(int& count) : count(count) { ++count; }
    // A copy would lower the count a second time for one request.
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    ~BusyGuard() { --count; }

private:
    int& count;
};

}  // namespace

std::string ApiClient::ServerURL() {
    const NetworkData& network = NetworkData::Get();
    return (network.api_https ? "https://" : "http://") + network.api_url;
}

std::string ApiClient::Url(std::string_view path, std::string_view id) {
    const auto segment = ApiTool::PathSegment(id);
    return segment ? Url(path) + *segment : "";
}

std::string_view ApiClient::ClientVersion() {
    return App::GetVersion();
}

Task<WebResponse> ApiClient::SendGetRequest(std::string url) {
    return SendRequest(std::move(url), WebRequest::METHOD_GET);
}

Task<WebResponse> ApiClient::SendPostRequest(std::string url, std::string json_data) {
    return SendRequest(std::move(url), WebRequest::METHOD_POST, std::move(json_data));
}

Task<WebResponse> ApiClient::SendRequest(std::string url, std::string method, std::string json_data) {
    // The token is read here, at the call, so a login that changes it later does not affect this
    // request.
    return SendRequest(WebRequest::Create(std::move(url), std::move(method), json_data, access_token));
}

Task<WebResponse> ApiClient::SendRequest(HttpRequest request) {
    WebResponse response;
    if (request.url.empty()) {
        response.error = last_error = kInvalidIdError;
        co_return response;
    }

    // The transfer's own time-out comes a second later: it only has to end a request whose client is gone.
    const int limit_milliseconds = request.timeout_seconds * 1000;
    // A time-out of 10 gives a limit of 10000 ms here and 11 seconds for the transfer. With 0,
    // this loop sets no limit.
    if (limit_milliseconds > 0)
        ++request.timeout_seconds;

    const BusyGuard busy(sending);
    HttpTransfer transfer(request);
    int waited_milliseconds = 0;
    // At least one poll interval passes before the first check. The time waited is the sum of the
    // intervals, not a clock reading.
    do {
        co_await TimeTool::Delay(WebTool::kPollMilliseconds);
        waited_milliseconds += WebTool::kPollMilliseconds;
        if (limit_milliseconds > 0 && waited_milliseconds >= limit_milliseconds)
            transfer.Abort();
    } while (!transfer.IsDone());

    response = WebRequest::GetResponse(transfer);
    if (response.status == 0)
        Log::Info("{} {}: {}", request.method, request.url, transfer.GetResponse().error);
    // A success gives an empty text, so it also clears the error of an earlier request.
    response.error = last_error = GetError(response);
    co_return response;
}

Task<WebResponse> ApiClient::SendIfConnected(std::string url, std::string method, std::string json_data) {
    if (!IsConnected())
        co_return WebResponse{};
    co_return co_await SendRequest(std::move(url), std::move(method), std::move(json_data));
}

std::string ApiClient::GetError(const WebResponse& response) {
    return response.success ? "" : response.GetError();
}

}  // namespace Vyrmane
