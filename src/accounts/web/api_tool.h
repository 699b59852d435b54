#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.h"

/// Turns records into request bodies and replies into records. Nothing here fails.
namespace Vyrmane::ApiTool {

template <Record T>
std::string ToJson(const T& record) {
    return Json::Write(record);
}

/// For a record that is always present: its defaults when the text is empty or does not parse.
template <Record T>
T JsonToValue(std::string_view json) {
    return Json::Read<T>(json).value_or(T{});
}

/// For a record that may be absent: nothing for an empty text, its defaults when the text does not parse.
template <Record T>
std::optional<T> JsonToObject(std::string_view json) {
    return json.empty() ? std::nullopt : std::optional(JsonToValue<T>(json));
}

/// A bare JSON array; empty when the text is anything else.
template <class T>
std::vector<T> JsonToArray(std::string_view json) {
    return Json::Read<std::vector<T>>(json).value_or(std::vector<T>{});
}

int ParseInt(std::string_view text, int fallback = 0);
/// 0 when the text does not parse.
std::uint64_t ParseUInt64(std::string_view text);
/// True for "true" in any case.
bool ParseBool(std::string_view text);

/// "True" or "False".
std::string_view FormatBool(bool value);

/// An id or a user name as exactly one path segment. Nothing for "", "." and "..", which no encoding keeps
/// from changing the path.
std::optional<std::string> PathSegment(std::string_view id);

}  // namespace Vyrmane::ApiTool
