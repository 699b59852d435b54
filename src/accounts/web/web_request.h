#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "accounts/web/api_tool.h"
#include "platform/bytes.h"
#include "platform/http_client.h"

namespace Vyrmane {

/// The backend's body for a failed request.
struct ErrorResponse {
    std::string error;
    VYR_RECORD(ErrorResponse, error)
};

/// The result of a finished request.
struct WebResponse {
    bool success = false;  ///< The status is 2xx.
    std::int64_t status = 0;
    std::string data;
    std::string error;

    std::uint64_t GetInt64() const { return ApiTool::ParseUInt64(data); }
    int GetInt() const { return ApiTool::ParseInt(data); }
    bool GetBool() const { return ApiTool::ParseBool(data); }

    /// The body's `error` member, which may be empty; without a body, this response's own `error`.
    std::string GetError() const;

    template <Record T>
    std::optional<T> GetData() const {
        return ApiTool::JsonToObject<T>(data);
    }
};

/// The result of a HEAD request.
struct HeadResponse {
    bool success = false;
    std::int64_t status = 0;
    UnixMillis last_edit = 0;
    int size = 0;
    std::string content_type;
};

/// Builds requests and reads their results. A token, even an empty one, is sent as the whole "Authorization"
/// header.
namespace WebRequest {

inline constexpr const char* METHOD_GET = "GET";
inline constexpr const char* METHOD_POST = "POST";
inline constexpr const char* METHOD_PATCH = "PATCH";
inline constexpr const char* METHOD_DELETE = "DELETE";
inline constexpr int kTimeoutSeconds = 10;

/// For a reply that arrived but cannot be read.
inline constexpr const char* kUnreadableReply = "服务器回复无法读取";

using Token = std::optional<std::string>;

/// A GET never carries a body.
HttpRequest Create(std::string url, std::string method = METHOD_GET, std::string_view json_data = {},
                   const Token& token = {});
HttpRequest CreateRaw(std::string url, std::string method, const std::string& content_type, ByteView data,
                      const Token& token = {});
HttpRequest CreateHeader(std::string url);
HttpRequest CreateTexture(std::string url);
HttpRequest CreateImageUploadForm(std::string url, std::string path, ByteView data, const Token& token = {});

/// Its `error` is the failure in the player's words, or empty.
WebResponse GetResponse(const HttpTransfer& transfer);
HeadResponse GetHeadResponse(const HttpTransfer& transfer);

}  // namespace WebRequest
}  // namespace Vyrmane
