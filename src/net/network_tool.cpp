#include "net/network_tool.h"

#include <array>
#include <climits>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "accounts/web/web_tool.h"
#include "core/content/network_data.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/udp_transport.h"

namespace Vyrmane::NetworkTool {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <Scalar T>
Bytes ToBytes(T value) {
    ByteWriter writer(sizeof value);
    writer.Write(value);
    return std::move(writer).Take();
}

std::string AddressText(int family, const void* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(family, address, text.data(), text.size());
    return text.data();
}

}  // namespace

ByteWriter MakeWriter(size_t initial_size) {
    return ByteWriter(initial_size, UdpTransport::kMaxPayloadBytes);
}

bool CheckWritten(const ByteWriter& writer) {
    if (!writer.Ok())
        Log::Error("Serialization error: the message is larger than {} bytes",
                   UdpTransport::kMaxPayloadBytes);
    return writer.Ok();
}

bool CheckRead(const ByteReader& reader) {
    if (!reader.Ok())
        Log::Error("Deserialization error: the message is shorter than its record");
    return reader.Ok();
}

Bytes SerializeString(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string DeserializeString(ByteView bytes) {
    return Texts::FromUtf16(Texts::ToUtf16(AsText(bytes)));
}

Bytes SerializeInt32(std::int32_t value) {
    return ToBytes(value);
}

std::int32_t DeserializeInt32(ByteView bytes) {
    return ByteReader(bytes).Read<std::int32_t>();
}

Bytes SerializeUInt64(std::uint64_t value) {
    return ToBytes(value);
}

std::uint64_t DeserializeUInt64(ByteView bytes) {
    return ByteReader(bytes).Read<std::uint64_t>();
}

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        std::uint32_t group = 0;
        for (size_t i = 0; i < count; ++i)
            group |= static_cast<std::uint32_t>(bytes[start + i]) << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i)
            text += i <= count ? kBase64[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);
    Bytes bytes;
    std::uint32_t group = 0;
    int bits = 0;
    for (const char character : text) {
        const size_t digit = kBase64.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        group = (group << 6) | digit;
        bits += 6;
        if (bits >= CHAR_BIT) {
            bits -= CHAR_BIT;
            bytes.push_back(static_cast<std::uint8_t>(group >> bits));
        }
    }
    return bytes;
}

std::uint16_t Hash16(std::string_view text) {
    return static_cast<std::uint16_t>(Hash32(text));
}

std::uint32_t Hash32(std::string_view text) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(text));
}

std::uint64_t Hash64(std::string_view text) {
    const std::string first_half = Texts::Prefix(text, Texts::Length(text) / 2);
    return (std::uint64_t{Hash32(first_half)} << 32) | Hash32(text.substr(first_half.size()));
}

std::optional<std::string> ResolveDns(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    std::string address =
        AddressText(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return address;
}

std::string HostToIP(const std::string& host) {
    for (const int family : {AF_INET, AF_INET6}) {
        if (in6_addr address{}; inet_pton(family, host.c_str(), &address) == 1)
            return AddressText(family, &address);
    }
    return ResolveDns(host).value_or("");
}

std::string GetLocalIp() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), HOST_NAME_MAX) == 0 ? ResolveDns(name.data()).value_or("") : "";
}

Task<std::optional<std::string>> GetOnlineIp() {
    const WebResponse response = co_await WebTool::SendRequest(NetworkData::Get().ip_echo_url);
    co_return response.success ? std::optional(response.data) : std::nullopt;
}

}  // namespace Vyrmane::NetworkTool
