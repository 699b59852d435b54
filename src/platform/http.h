#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace Vyrmane {

/// One part of a multipart form; it is a file when it has a file name.
struct HttpFormPart {
    std::string name;
    std::string data;
    std::string content_type;
    std::string file_name;
};

}  // namespace Vyrmane

/// What the HTTP client and the HTTP listener share.
namespace Vyrmane::Http {

/// A longer body, in either direction, fails the exchange.
inline constexpr size_t kMaxBodyBytes = 16 << 20;

/// Names and values, in order.
using Headers = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name in any case; empty when there is none.
std::string FindHeader(const Headers& headers, std::string_view name);

constexpr bool IsSuccess(long status) {
    return status >= 200 && status <= 299;
}

/// Percent-encodes all but letters, digits and "-._~": safe as a path segment and as a query value.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

/// The decoded value of a query parameter of a URL or a request target.
std::optional<std::string> FindQuery(std::string_view url, std::string_view key);

/// Reads a header's date, such as "Sun, 01 Mar 2026 08:30:00 GMT".
std::optional<UnixMillis> ParseDate(const std::string& text);

}  // namespace Vyrmane::Http
