/*
 * Copies a request's parts into fields for the handler to read and writes the reply back into the
 * same exchange. The exchange is held by reference, so it must outlive this object.
 */
#include "accounts/web/web_context.h"

#include "platform/log.h"

namespace Vyrmane {
namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusBadRequest = 400;

}  // namespace

// The empty target is tested first because substr(1) would throw on it. "/users/7" becomes
// "users/7".
WebContext::WebContext(HttpExchange& exchange)
    : method(exchange.method),
      token(Http::FindHeader(exchange.headers, "Authorization")),
      path(exchange.target.empty() ? "" : exchange.target.substr(1)),
      data(exchange.body),
      exchange(exchange) {}

void WebContext::SendResponse(ByteView bytes, int code) {
    if (closed) {
        Log::Info("The response is already closed");
        return;
    }
    exchange.reply_headers = {
        {"Access-Control-Allow-Origin", "*"},
        {"Access-Control-Allow-Methods", "GET,HEAD,OPTIONS,POST,PUT"},
        {"Access-Control-Allow-Headers", "Origin, X-Requested-With, Content-Type, Accept, Authorization"}};
    exchange.reply_status = code;
    exchange.reply_body = AsText(bytes);
    // From here on a further reply is logged and dropped, leaving this one intact.
    Close();
}

void WebContext::SendResponse(std::string_view text) {
    SendResponse(AsBytes(text), kStatusOk);
}

void WebContext::SendError(std::string_view text) {
    SendResponse(AsBytes(text), kStatusBadRequest);
}

}  // namespace Vyrmane
