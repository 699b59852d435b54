/*
 * Works on UTF-8 text by whole code points, not bytes. Length, substrings, trimming and validation
 * all step through a view with `TakeCharacter`, while case changes and caseless comparison decode
 * to ICU's UTF-16 strings. `Replace` and `Split` search for bytes, and `Compare` sorts by Chinese
 * collation rules.
 */
#include "platform/text.h"

#include <charconv>
#include <memory>

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Vyrmane::Texts {
namespace {

icu::StringPiece Piece(std::string_view text) {
    return {text.data(), static_cast<int32_t>(text.size())};
}

// Ill-formed bytes become U+FFFD, so decoding and encoding again need not give the same bytes.
icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(Piece(text));
}

std::string Encode(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Takes the first character off a text that is not empty; negative when it is not well formed.
UChar32 TakeCharacter(std::string_view& text) {
    size_t length = 0;
    UChar32 character = 0;
    // Moves on by at least one byte even when the input is ill-formed, which is what ends the
    // callers' loops. It reads a byte at once, hence the need for a text that is not empty.
    U8_NEXT(text.data(), length, text.size(), character);
    text.remove_prefix(length);
    return character;
}

std::string_view Skip(std::string_view text, size_t count) {
    for (; count > 0 && !text.empty(); --count)
        TakeCharacter(text);
    return text;
}

// One forward pass: `begin` stays at the first character that is not white space and `end` moves
// past the latest one. " a b " gives offsets 1 and 4, so "a b"; blank text leaves both null, an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!u_isUWhiteSpace(TakeCharacter(text))) {
            begin = begin ? begin : start;
            end = text.data();
        }
    }
    return {begin, end};
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    return {decoded.getBuffer(), static_cast<size_t>(decoded.length())};
}

std::string FromUtf16(std::u16string_view text) {
    return Encode(icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (TakeCharacter(text) < 0)
            return false;
    }
    return true;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length)
        TakeCharacter(text);
    return length;
}

std::string Substring(std::string_view text, size_t start, size_t count) {
    text = Skip(text, start);
    // What is left after skipping `count` characters is the tail to cut. For "héllo" from 1, count
    // 3: "éllo" remains, skipping 3 leaves the one byte "o", and the result is "éll". Positions
    // past the end give an empty or shorter text.
    text.remove_suffix(Skip(text, count).size());
    return std::string(text);
}

std::string Prefix(std::string_view text, size_t count) {
    return Substring(text, 0, count);
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ToLower(std::string_view text) {
    // The root locale keeps the result independent of the user's language; Turkish, for one, maps
    // "I" differently.
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Full case folding also matches texts of different lengths, such as "ß" and "SS".
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // The rest after the last separator is a piece even when empty: "a,,b" gives three pieces and
    // an empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

int Compare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance("zh_CN", status));
    // Plain byte order serves when ICU has no collator to give.
    return collator ? collator->compareUTF8(Piece(a), Piece(b), status) : a.compare(b);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring `stop` at the end refuses "12a"; empty text and numbers outside the range of int
    // come back as errors.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace Vyrmane::Texts
