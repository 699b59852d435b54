#pragma once

#include <optional>
#include <string>

#include "net/network_tool.h"
#include "platform/log.h"
#include "platform/nrbf.h"

// The half of `NetworkTool` that carries whole object graphs and dictionaries.
namespace Vyrmane::NetworkTool {

template <Record T>
Bytes Serialize(const T& object) {
    return Nrbf::Encode(object);
}

template <Record T>
std::optional<T> Deserialize(ByteView stream) {
    std::optional<T> object(std::in_place);
    if (const Result<> decoded = Nrbf::Decode(stream, *object); !decoded) {
        Log::Error("Deserialization error: {}", decoded.error);
        object.reset();
    }
    return object;
}

template <Record T>
std::string SerializeToString(const T& object) {
    return ToBase64(Serialize(object));
}

template <Record T>
std::optional<T> DeserializeFromString(std::string_view base64) {
    return Deserialize<T>(FromBase64(base64).value_or(Bytes()));
}

/// The object as Base64 text of one byte a character. One that does not decode arrives with its defaults.
template <Record T>
void SerializeObject(RecordCodec& codec, T& object) {
    Bytes text = codec.IsReader() ? Bytes() : SerializeString(SerializeToString(object));
    codec.NetworkSerialize(text);
    if (codec.IsReader())
        object = DeserializeFromString<T>(AsText(text)).value_or(T());
}

/// A count, then each key and its value as `serialize_value(codec, value)` encodes it.
template <class Map, class SerializeValue>
void SerializeEntries(RecordCodec& codec, Map& map, SerializeValue serialize_value) {
    const size_t count = codec.SerializeCount(map.size());
    if (!codec.IsReader()) {
        for (auto& [key, value] : map) {
            auto written_key = key;
            codec.NetworkSerialize(written_key);
            serialize_value(codec, value);
        }
        return;
    }
    map.clear();
    for (size_t i = 0; i < count && codec.Ok(); ++i) {
        typename Map::key_type key{};
        codec.NetworkSerialize(key);
        serialize_value(codec, map[key]);
    }
}

/// Keys and values may be texts, numbers, enumerations or records: the codec knows them by type.
template <class Map>
void SerializeDictionary(RecordCodec& codec, Map& map) {
    SerializeEntries(codec, map, [](RecordCodec& to, auto& value) { to.NetworkSerialize(value); });
}

template <class Map>
    requires std::is_enum_v<typename Map::key_type>
void SerializeDictionaryEnum(RecordCodec& codec, Map& map) {
    SerializeDictionary(codec, map);
}

template <class Map>
    requires Record<typename Map::mapped_type>
void SerializeDictionaryNetObject(RecordCodec& codec, Map& map) {
    SerializeDictionary(codec, map);
}

/// The values travel as by `SerializeObject`.
template <class Map>
void SerializeDictionaryObject(RecordCodec& codec, Map& map) {
    SerializeEntries(codec, map, SerializeObject<typename Map::mapped_type>);
}

template <class Map>
    requires std::is_enum_v<typename Map::key_type>
void SerializeDictionaryEnumObject(RecordCodec& codec, Map& map) {
    SerializeDictionaryObject(codec, map);
}

}  // namespace Vyrmane::NetworkTool
