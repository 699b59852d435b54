/*
 * Sends a request and waits for it by polling, without blocking the thread. Arguments are taken by
 * value so that the coroutine still owns them after each wait.
 */
#include "accounts/web/web_tool.h"

#include "platform/log.h"
#include "tools/time_tool.h"

namespace Vyrmane::WebTool {

Task<WebResponse> SendRequest(std::string url) {
    return SendRequest(WebRequest::Create(std::move(url)));
}

Task<WebResponse> SendRequest(HttpRequest request) {
    const HttpTransfer transfer(request);
    // A finished transfer is noticed at the next look, up to about 200 ms late.
    while (!transfer.IsDone())
        co_await TimeTool::Delay(kPollMilliseconds);
    WebResponse response = WebRequest::GetResponse(transfer);
    // Logs the transfer's own detail, while the caller gets the wording made for players.
    if (!response.success)
        Log::Info("{}", transfer.GetResponse().error);
    co_return response;
}

Task<std::optional<Bytes>> LoadTexture(std::string url) {
    const WebResponse response = co_await SendRequest(WebRequest::CreateTexture(std::move(url)));
    if (!response.success)
        co_return std::nullopt;
    co_return Bytes(response.data.begin(), response.data.end());
}

}  // namespace Vyrmane::WebTool
