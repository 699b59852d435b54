#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "accounts/web/api_tool.h"
#include "platform/bytes.h"
#include "platform/http_listener.h"

namespace Vyrmane {

/// Reads and answers one request, inside an `HttpListener`'s handler. Replies are open to every origin, and
/// only the first one counts.
class WebContext {
public:
    static WebContext Create(HttpExchange& exchange) { return WebContext(exchange); }

    void SendResponse(ByteView bytes, int code);
    void SendResponse() { SendResponse(""); }
    void SendResponse(std::string_view text);
    /// Keeps a literal from being taken for a boolean.
    void SendResponse(const char* text) { SendResponse(std::string_view(text)); }
    void SendResponse(int value) { SendResponse(std::to_string(value)); }
    void SendResponse(std::uint64_t value) { SendResponse(std::to_string(value)); }
    void SendResponse(bool value) { SendResponse(ApiTool::FormatBool(value)); }

    template <Record T>
    void SendResponse(const T& record) {
        SendResponse(ApiTool::ToJson(record));
    }

    void SendError(std::string_view text);
    void Close() { closed = true; }

    std::uint64_t GetInt64() const { return ApiTool::ParseUInt64(data); }
    int GetInt() const { return ApiTool::ParseInt(data); }
    bool GetBool() const { return ApiTool::ParseBool(data); }

    template <Record T>
    std::optional<T> GetData() const {
        return ApiTool::JsonToObject<T>(data);
    }

    std::uint64_t GetClientID() const { return ApiTool::ParseUInt64(token); }
    const std::string& GetIP() const { return exchange.remote_address; }
    const std::string& GetKey() const { return token; }
    /// A request without a key matches none.
    bool IsKeyValid(std::string_view key) const { return !token.empty() && token == key; }
    std::optional<std::string> GetQuery(std::string_view key) const { return Http::FindQuery(path, key); }

    std::string method;
    std::string token;  ///< The "Authorization" header.
    std::string path;   ///< The raw URL without its leading "/".
    std::string data;

private:
    explicit WebContext(HttpExchange& exchange);

    HttpExchange& exchange;
    bool closed = false;
};

}  // namespace Vyrmane
