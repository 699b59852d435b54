#include "platform/http.h"

#include <memory>

#include <curl/curl.h>

#include "platform/text.h"

namespace Vyrmane::Http {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::string FindHeader(const Headers& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (Texts::EqualsIgnoreCase(key, name))
            return value;
    }
    return {};
}

// Both copy their text, because curl takes a length of 0 to mean "up to the terminating NUL".

std::string Escape(std::string_view text) {
    const CurlText escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string Unescape(std::string_view text) {
    int size = 0;
    const CurlText plain(
        curl_easy_unescape(nullptr, std::string(text).c_str(), static_cast<int>(text.size()), &size),
        curl_free);
    return plain ? std::string(plain.get(), size) : "";
}

std::optional<std::string> FindQuery(std::string_view url, std::string_view key) {
    const size_t mark = url.find('?');
    if (mark == url.npos)
        return std::nullopt;
    for (const std::string& pair : Texts::Split(Texts::Replace(url.substr(mark + 1), "+", " "), '&')) {
        const size_t equals = pair.find('=');
        if (Unescape(pair.substr(0, equals)) == key)
            return equals == pair.npos ? "" : Unescape(pair.substr(equals + 1));
    }
    return std::nullopt;
}

std::optional<UnixMillis> ParseDate(const std::string& text) {
    const UnixMillis seconds = curl_getdate(text.c_str(), nullptr);
    return seconds < 0 ? std::nullopt : std::optional(seconds * 1000);
}

}  // namespace Vyrmane::Http
