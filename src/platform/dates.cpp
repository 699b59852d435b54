#include "platform/dates.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "platform/text.h"

namespace Vyrmane::Dates {
namespace {

constexpr int kTmBaseYear = 1900;

std::string Format(UnixMillis time, std::string_view pattern,
                   std::tm* (*split)(const std::time_t*, std::tm*)) {
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(time)).count();
    std::tm fields{};
    split(&seconds, &fields);
    const std::pair<std::string_view, long> values[] = {{"yyyy", fields.tm_year + kTmBaseYear},
                                                        {"MM", fields.tm_mon + 1},
                                                        {"dd", fields.tm_mday},
                                                        {"HH", fields.tm_hour},
                                                        {"mm", fields.tm_min},
                                                        {"ss", fields.tm_sec},
                                                        {"fff", time - seconds * 1000}};
    std::string result(pattern);
    for (const auto& [token, value] : values)
        result = Texts::Replace(result, token, fmt::format("{:0{}}", value, token.size()));
    return result;
}

struct Scanner {
    std::string_view rest;
    bool ok = true;

    bool Take(std::string_view any_of) {
        const bool found = !rest.empty() && any_of.find(rest.front()) != std::string_view::npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int Number(int digits, int max, std::string_view preceded_by = {}) {
        ok = ok && (preceded_by.empty() || Take(preceded_by));
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            value = value * 10 + (rest.front() - '0');
        ok = ok && digits == 0 && value <= max;
        return value;
    }
};

}  // namespace

std::string FormatUtc(UnixMillis time, std::string_view pattern) {
    return Format(time, pattern, gmtime_r);
}

std::string FormatLocal(UnixMillis time, std::string_view pattern) {
    return Format(time, pattern, localtime_r);
}

std::optional<UnixMillis> Parse(std::string_view text) {
    const std::string trimmed = Texts::Trim(text);
    Scanner scan{trimmed};
    const int year = scan.Number(4, 9999);
    const int month = scan.Number(2, 12, "-/");
    const int day = scan.Number(2, 31, "-/");

    std::tm fields{};
    fields.tm_year = year - kTmBaseYear;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_isdst = -1;
    int millis = 0;
    if (scan.Take("T ")) {
        fields.tm_hour = scan.Number(2, 23);
        fields.tm_min = scan.Number(2, 59, ":");
        fields.tm_sec = scan.Take(":") ? scan.Number(2, 59) : 0;
        if (scan.Take(".")) {
            for (int weight = 100; scan.AtDigit(); weight /= 10)
                millis += weight * scan.Number(1, 9);
        }
    }

    std::optional<int> zone_minutes;
    if (const int sign = scan.rest.starts_with('-') ? -1 : 1; scan.Take("+-")) {
        const int hours = scan.Number(2, 14);
        scan.Take(":");
        zone_minutes = sign * (hours * 60 + scan.Number(2, 59));
    } else if (scan.Take("Z")) {
        zone_minutes = 0;
    }

    if (!scan.ok || !scan.rest.empty() || !(std::chrono::year(year) / month / day).ok())
        return std::nullopt;
    const UnixMillis seconds =
        zone_minutes ? timegm(&fields) - UnixMillis{*zone_minutes} * 60 : std::mktime(&fields);
    return seconds * 1000 + millis;
}

}  // namespace Vyrmane::Dates
