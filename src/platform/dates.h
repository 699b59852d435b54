#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace Vyrmane::Dates {

/// Writes a moment by a pattern in which yyyy, MM, dd, HH, mm, ss and fff stand for its fields.
std::string FormatUtc(UnixMillis time, std::string_view pattern);
std::string FormatLocal(UnixMillis time, std::string_view pattern);

/// Reads an ISO 8601 date such as "2026-03-01", "2026-03-01 08:30" or "2026-03-01T08:30:00.250+08:00".
/// Without a zone it is local time.
std::optional<UnixMillis> Parse(std::string_view text);

}  // namespace Vyrmane::Dates
