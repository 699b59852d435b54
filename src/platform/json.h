#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/record.h"

/// The JSON form of records: compact, every member present and in declaration order, never null.
namespace Vyrmane::Json {

/// Texts nested deeper than this do not parse.
inline constexpr size_t kMaxDepth = 64;

struct Member;

/// A parsed JSON text.
struct Value {
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    std::variant<std::monostate, bool, double, std::string, Array, Object> data;
};

struct Member {
    std::string name;
    Value value;
};

/// Nothing unless `text` is one well-formed JSON value in UTF-8.
std::optional<Value> Parse(std::string_view text);

namespace Detail {

void Write(std::string& out, bool value);
void Write(std::string& out, int value);
void Write(std::string& out, float value);
void Write(std::string& out, const std::string& value);
template <class T>
void Write(std::string& out, const std::vector<T>& items);
template <class T>
void Write(std::string& out, const std::optional<T>& value);

template <Record T>
void Write(std::string& out, const T& record) {
    out += '{';
    std::string_view separator;
    ForEachField(record, [&](std::string_view name, const auto& field) {
        out.append(separator).append("\"").append(name).append("\":");
        Write(out, field);
        separator = ",";
    });
    out += '}';
}

template <class T>
void Write(std::string& out, const std::vector<T>& items) {
    out += '[';
    std::string_view separator;
    for (const T& item : items) {
        out += separator;
        Write(out, item);
        separator = ",";
    }
    out += ']';
}

template <class T>
void Write(std::string& out, const std::optional<T>& value) {
    Write(out, value.value_or(T{}));
}

/// Null for a member that is missing or null.
const Value* Find(const Value::Object& object, std::string_view name);

bool Read(const Value& json, bool& value);
bool Read(const Value& json, int& value);
bool Read(const Value& json, float& value);
bool Read(const Value& json, std::string& value);
template <class T>
bool Read(const Value& json, std::vector<T>& items);
template <class T>
bool Read(const Value& json, std::optional<T>& value);

template <Record T>
bool Read(const Value& json, T& record) {
    const auto* object = std::get_if<Value::Object>(&json.data);
    bool ok = object != nullptr;
    ForEachField(record, [&](std::string_view name, auto& field) {
        if (const Value* member = ok ? Find(*object, name) : nullptr)
            ok = Read(*member, field);
    });
    return ok;
}

template <class T>
bool Read(const Value& json, std::vector<T>& items) {
    const auto* array = std::get_if<Value::Array>(&json.data);
    if (!array)
        return false;
    items.clear();
    for (const Value& item : *array) {
        if (!std::holds_alternative<std::monostate>(item.data) && !Read(item, items.emplace_back()))
            return false;
    }
    return true;
}

template <class T>
bool Read(const Value& json, std::optional<T>& value) {
    return Read(json, value.emplace());
}

}  // namespace Detail

/// The JSON text of a record or a vector of them. An absent nested record is written as its defaults.
template <class T>
std::string Write(const T& value) {
    std::string out;
    Detail::Write(out, value);
    return out;
}

/// A record or a vector of them. Missing and null members keep their defaults, and unknown ones are ignored,
/// as are a record's members named in `unread`, whatever they hold. Nothing when the text does not parse or
/// a member that is read has the wrong type.
template <class T>
std::optional<T> Read(std::string_view text, std::initializer_list<std::string_view> unread = {}) {
    std::optional<Value> json = Parse(text);
    if (auto* object = json ? std::get_if<Value::Object>(&json->data) : nullptr) {
        std::erase_if(*object, [&](const Member& member) {
            return std::ranges::find(unread, member.name) != unread.end();
        });
    }
    T value{};
    if (!json || !Detail::Read(*json, value))
        return std::nullopt;
    return value;
}

}  // namespace Vyrmane::Json
