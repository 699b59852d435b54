#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"

namespace Vyrmane {

/// Integers, floats and texts by key, kept in a JSON file. A damaged file is set aside, not overwritten.
class KeyValueFile {
public:
    KeyValueFile(std::string path, Files::Access access);
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;
    ~KeyValueFile() { Save(); }

    /// The fallback is given for a missing key and for a value of another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);

    /// Writes any changes; a failure is logged.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    template <class T>
    T Lookup(std::string_view key, T fallback) const;

    std::string path;
    Files::Access access;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

/// The player's choices, in the data folder. Changes are written by `Save` and when the app ends.
class Preferences : public KeyValueFile {
public:
    Preferences();
    static Preferences& Get();
};

}  // namespace Vyrmane
