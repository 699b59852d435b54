#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vyrmane {

static_assert(std::endian::native == std::endian::little,
              "numbers are stored and sent as they lie in memory");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// A growing little-endian buffer. A write beyond its limit fails, and so does every later one.
class ByteWriter {
public:
    explicit ByteWriter(size_t initial_size = 256, size_t limit = SIZE_MAX)
        : buffer(initial_size < limit ? initial_size : limit), limit(limit) {}

    template <Scalar T>
    void Write(T value) {
        if (Reserve(sizeof value)) {
            std::memcpy(buffer.data() + size, &value, sizeof value);
            size += sizeof value;
        }
    }

    void WriteBytes(ByteView bytes) {
        if (!bytes.empty() && Reserve(bytes.size())) {
            std::memcpy(buffer.data() + size, bytes.data(), bytes.size());
            size += bytes.size();
        }
    }

    bool Ok() const { return ok; }
    size_t Size() const { return size; }
    ByteView View() const { return {buffer.data(), size}; }

    Bytes Take() && {
        buffer.resize(size);
        return std::move(buffer);
    }

private:
    bool Reserve(size_t count) { return count <= buffer.size() - size || Grow(count); }
    bool Grow(size_t count);

    Bytes buffer;
    size_t size = 0;
    size_t limit;
    bool ok = true;
};

/// Reads bytes that came from outside. A read past the end fails and gives zero or nothing, as does every
/// later one, so a record can be read whole and checked once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : whole(bytes), rest(bytes) {}

    template <Scalar T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value{};
            if (const ByteView bytes = ReadBytes(sizeof value); !bytes.empty())
                std::memcpy(&value, bytes.data(), sizeof value);
            return value;
        }
    }

    ByteView ReadBytes(size_t count) {
        if (count > rest.size()) {
            Fail();
            return {};
        }
        const ByteView bytes = rest.first(count);
        rest = rest.subspan(count);
        return bytes;
    }

    void Fail() {
        ok = false;
        rest = {};
    }

    bool Ok() const { return ok; }
    size_t Remaining() const { return rest.size(); }
    ByteView Rest() const { return rest; }
    ByteView Whole() const { return whole; }

private:
    ByteView whole;
    ByteView rest;
    bool ok = true;
};

}  // namespace Vyrmane
