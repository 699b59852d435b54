#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 texts. Lengths and positions count characters, not bytes.
namespace Vyrmane::Texts {

/// Both replace what is not well formed, such as a lone surrogate, with U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

bool IsValidUtf8(std::string_view text);

size_t Length(std::string_view text);
std::string Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);
std::string Prefix(std::string_view text, size_t count);

/// Blanks are all white space, the ideographic space included.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);

/// Dictionary order (pinyin for Chinese): negative, zero or positive. The locale is fixed, so two devices
/// agree.
int Compare(std::string_view a, std::string_view b);

/// A whole decimal number in range, with an optional sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Vyrmane::Texts
