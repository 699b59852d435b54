/*
 * Turns JSON text into a tree of Value and converts single values to and from C++ types; the
 * header's templates build records and vectors on these. Parse drives TreeBuilder through the
 * library's event interface, where a handler that returns false ends the parse. The Read functions
 * then expect the matching JSON type and return false on a mismatch, while the Write functions
 * append to the caller's string.
 */
#include "platform/json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Vyrmane::Json {
namespace {

/// Builds the tree while the text is read, so that too deep a text is refused before it takes up memory.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({value}); }
    // Numbers are kept as double, which is exact for integers up to 2^53: 9007199254740993 becomes
    // 9007199254740992.
    bool number_integer(number_integer_t value) override { return Add({static_cast<double>(value)}); }
    bool number_unsigned(number_unsigned_t value) override { return Add({static_cast<double>(value)}); }
    bool number_float(number_float_t value, const string_t&) override { return Add({value}); }
    bool string(string_t& value) override { return Add({std::move(value)}); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open({Value::Array()}); }
    bool start_object(size_t) override { return Open({Value::Object()}); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    bool key(string_t& name) override {
        // The member waits with an empty value, which the next Add fills.
        std::get<Value::Object>(open.back().data).push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    Value root;

private:
    bool Add(Value value) {
        if (open.empty())
            root = std::move(value);
        else if (auto* array = std::get_if<Value::Array>(&open.back().data))
            array->push_back(std::move(value));
        else
            std::get<Value::Object>(open.back().data).back().value = std::move(value);
        return true;
    }

    bool Open(Value container) {
        open.push_back(std::move(container));
        // The 65th nested container returns false, which stops the parser.
        return open.size() <= kMaxDepth;
    }

    // For {"a":[1,2]}, the array is popped before Add, so that it lands in "a" of the object now
    // on top. Popping the object then leaves nothing open, so Add makes it the root.
    bool Close() {
        Value container = std::move(open.back());
        open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Value> open;
};

template <class T>
bool ReadAsIs(const Value& json, T& value) {
    const T* found = std::get_if<T>(&json.data);
    if (found)
        value = *found;
    return found != nullptr;
}

/// A fraction read as an integer loses its decimals.
template <class T>
bool ReadNumber(const Value& json, T& value) {
    double number = 0;
    // The range is checked before the cast, which would be undefined outside it. As an int, 2.9
    // gives 2 and 2147483648 is refused.
    if (!ReadAsIs(json, number) || number < std::numeric_limits<T>::lowest() ||
        number > std::numeric_limits<T>::max())
        return false;
    value = static_cast<T>(number);
    return true;
}

}  // namespace

std::optional<Value> Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder))
        return std::nullopt;
    return std::move(builder.root);
}

namespace Detail {

void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Write(std::string& out, int value) {
    out += std::to_string(value);
}

void Write(std::string& out, float value) {
    // JSON has no way to write an infinity or a NaN.
    out += std::isfinite(value) ? fmt::format("{}", value) : "0";
}

void Write(std::string& out, const std::string& value) {
    // Invalid UTF-8 is replaced by U+FFFD, where the library's default would throw. Valid
    // non-ASCII text is written unescaped.
    out += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Nulls are skipped, so {"a":null,"a":3} yields 3; among several other values of one name, the
// first wins.
const Value* Find(const Value::Object& object, std::string_view name) {
    for (const Member& member : object) {
        if (member.name == name && !std::holds_alternative<std::monostate>(member.value.data))
            return &member.value;
    }
    return nullptr;
}

bool Read(const Value& json, bool& value) {
    return ReadAsIs(json, value);
}

bool Read(const Value& json, int& value) {
    return ReadNumber(json, value);
}

bool Read(const Value& json, float& value) {
    return ReadNumber(json, value);
}

bool Read(const Value& json, std::string& value) {
    return ReadAsIs(json, value);
}

}  // namespace Detail
}  // namespace Vyrmane::Json
