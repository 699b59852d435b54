#pragma once

#include <optional>
#include <string>

#include "accounts/web/web_request.h"
#include "platform/task.h"

/// Requests to anyone but the backend: no token, no busy count. A failure is logged.
namespace Vyrmane::WebTool {

/// How often a request in flight is looked at.
inline constexpr int kPollMilliseconds = 200;

using ApiTool::JsonToArray;
using ApiTool::JsonToObject;
using ApiTool::ToJson;

inline int Parse(std::string_view text, int fallback = 0) {
    return ApiTool::ParseInt(text, fallback);
}

Task<WebResponse> SendRequest(std::string url);
Task<WebResponse> SendRequest(HttpRequest request);

/// The picture's file, for the display to decode; nothing when the download failed.
Task<std::optional<Bytes>> LoadTexture(std::string url);

}  // namespace Vyrmane::WebTool
