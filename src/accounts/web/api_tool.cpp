/*
 * Parses the plain values found in request and reply text, and formats booleans and path segments
 * for sending. Bad input yields a fallback, zero, false or nothing.
 */
#include "accounts/web/api_tool.h"

#include <charconv>

#include "platform/http.h"
#include "platform/text.h"

namespace Vyrmane::ApiTool {

int ParseInt(std::string_view text, int fallback) {
    return Texts::ParseInt(text).value_or(fallback);
}

std::uint64_t ParseUInt64(std::string_view text) {
    const std::string digits = Texts::Trim(text);
    const char* end = digits.data() + digits.size();
    std::uint64_t value = 0;
    // The whole text must be digits, so "12x" gives 0. On overflow from_chars leaves `value`
    // untouched, which is also 0.
    return std::from_chars(digits.data(), end, value).ptr == end ? value : 0;
}

bool ParseBool(std::string_view text) {
    return Texts::EqualsIgnoreCase(Texts::Trim(text), "true");
}

std::string_view FormatBool(bool value) {
    return value ? "True" : "False";
}

std::optional<std::string> PathSegment(std::string_view id) {
    if (id.empty() || id == "." || id == "..")
        return std::nullopt;
    return Http::Escape(id);
}

}  // namespace Vyrmane::ApiTool
