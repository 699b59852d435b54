/*
 * Keeps settings in a map that the constructor fills from a JSON file and `Save` writes back. The
 * getters and setters touch only the map; the setters and `DeleteKey` raise a shared `changed`
 * flag when something really differs, and `Save` skips the disk while it is down. `Preferences` is
 * one such store with a fixed file name.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {

KeyValueFile::KeyValueFile(std::string file_path, Files::Access access)
    : path(std::move(file_path)), access(access) {
    if (!Files::Exists(path))
        return;
    const auto text = Files::Read(path);
    // With exceptions off, bad syntax gives a discarded value. That is not an object, and neither
    // is the null of a failed read, so one check covers both.
    const auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!document.is_object()) {
        const auto moved = Files::SetAside(path);
        Log::Warning("{} cannot be read; {}", path, moved ? "it was moved to " + *moved : moved.error);
        return;
    }
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
}

template <class T>
T KeyValueFile::Lookup(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // Kinds are not converted: asking for an int where 1.5 or "3" is stored gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int KeyValueFile::GetInt(std::string_view key, int fallback) const {
    return Lookup(key, fallback);
}

float KeyValueFile::GetFloat(std::string_view key, float fallback) const {
    return Lookup(key, fallback);
}

std::string KeyValueFile::GetString(std::string_view key, std::string_view fallback) const {
    return Lookup(key, std::string(fallback));
}

void KeyValueFile::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    // `added` is tested because a new entry already equals `value`. Kinds count too, so replacing
    // the int 1 with the float 1.0 is a change.
    changed = changed || added || entry->second != value;
    entry->second = std::move(value);
}

void KeyValueFile::DeleteKey(std::string_view key) {
    // The erase comes first: behind `changed ||` it would be skipped once a change was pending.
    changed = values.erase(std::string(key)) > 0 || changed;
}

bool KeyValueFile::Save() {
    if (!changed)
        return true;
    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw,
    // and the destructor calls this method as well.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const auto written = Files::Write(path, AsBytes(text), access);
    if (!written)
        Log::Error("Cannot write {}: {}", path, written.error);
    // After a failed write the flag stays up, so a later call tries again.
    changed = !written;
    return written.ok;
}

Preferences::Preferences() : KeyValueFile(DataPath("preferences.json"), Files::Access::Usual) {}

Preferences& Preferences::Get() {
    return Service<Preferences>();
}

}  // namespace Vyrmane
