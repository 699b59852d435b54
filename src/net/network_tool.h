#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/record_codec.h"
#include "platform/task.h"

/// Conversions, hashes and address lookups. A failure to encode or decode is logged and gives nothing.
namespace Vyrmane::NetworkTool {

/// An empty message that may grow to the largest size that can be sent.
ByteWriter MakeWriter(size_t initial_size);

/// Both log the failure, if there was one.
bool CheckWritten(const ByteWriter& writer);
bool CheckRead(const ByteReader& reader);

/// The next value of a message.
template <class T>
std::optional<T> Read(ByteReader& reader) {
    T value{};
    RecordCodec(reader).NetworkSerialize(value);
    return CheckRead(reader) ? std::optional(std::move(value)) : std::nullopt;
}

template <Record T>
Bytes NetSerialize(const T& record, size_t initial_size = 128) {
    ByteWriter writer = MakeWriter(initial_size);
    WriteValues(writer, record);
    return CheckWritten(writer) ? std::move(writer).Take() : Bytes();
}

template <Record T>
std::optional<T> NetDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    return bytes.empty() ? std::nullopt : Read<T>(reader);
}

template <Record T>
void NetSerializeArray(RecordCodec& codec, std::vector<T>& records) {
    codec.NetworkSerialize(records);
}

// Plain values. Too few bytes give 0.
Bytes SerializeString(std::string_view text);
std::string DeserializeString(ByteView bytes);
Bytes SerializeInt32(std::int32_t value);
std::int32_t DeserializeInt32(ByteView bytes);
Bytes SerializeUInt64(std::uint64_t value);
std::uint64_t DeserializeUInt64(ByteView bytes);

std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

// These hashes may differ between builds: do not store or send them.
std::uint16_t Hash16(std::string_view text);
std::uint32_t Hash32(std::string_view text);
std::uint64_t Hash64(std::string_view text);

// The lookups block until they are answered. They ask for IPv4, which is what the transport speaks.
std::optional<std::string> ResolveDns(const std::string& host);
/// An address in its normal form, or that of a host name; empty when there is none.
std::string HostToIP(const std::string& host);
std::string GetLocalIp();

/// This machine's public address, as the service at `NetworkData::ip_echo_url` sees it.
Task<std::optional<std::string>> GetOnlineIp();

}  // namespace Vyrmane::NetworkTool
