#pragma once

#include <any>
#include <optional>
#include <string>

#include "net/network_tool.h"

namespace Vyrmane {

/// The payload of a received action or refresh. It is valid during the handler's call, or after `PreRead`.
class SerializedData {
public:
    explicit SerializedData(const ByteReader& reader) : reader(reader) {}

    template <Record T>
    explicit SerializedData(T record) : data(std::move(record)) {}

    // The reader may point into `bytes`, which a move keeps and a copy would not.
    SerializedData(SerializedData&&) = default;
    SerializedData& operator=(SerializedData&&) = default;

    /// The payload, decoded once; null, and logged, when it is too short.
    template <Record T>
    const T* Get() {
        if (!data.has_value()) {
            if (auto record = NetworkTool::Read<T>(reader))
                data = std::move(*record);
        }
        return std::any_cast<T>(&data);
    }

    std::optional<std::string> GetString() { return NetworkTool::Read<std::string>(reader); }

    /// Copies the unread bytes, so that the payload outlives its message.
    void PreRead() {
        bytes = Bytes(reader.Rest().begin(), reader.Rest().end());
        reader = ByteReader(bytes);
    }

private:
    ByteReader reader{{}};
    std::any data;
    Bytes bytes;
};

}  // namespace Vyrmane
