#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/record.h"

namespace Vyrmane {

class Game;
struct GameSettings;

/// Writes values to a message or reads them back, so that one routine serves both directions. The encodings
/// are in docs/protocol.md. After a failed read every value is zero or empty; check `Ok` once, at the end.
class RecordCodec {
public:
    explicit RecordCodec(ByteWriter& writer) : writer(&writer) {}
    explicit RecordCodec(ByteReader& reader) : reader(&reader) {}

    bool IsReader() const { return reader != nullptr; }
    bool Ok() const { return reader ? reader->Ok() : writer->Ok(); }

    template <Scalar T>
    void NetworkSerialize(T& value) {
        if (reader)
            value = reader->Read<T>();
        else
            writer->Write(value);
    }

    template <Record T>
    void NetworkSerialize(T& record) {
        ForEachField(record, [&](std::string_view, auto& field) { NetworkSerialize(field); });
    }

    template <class T>
    void NetworkSerialize(std::vector<T>& items) {
        const size_t count = SerializeCount(items.size());
        if (reader)
            items.clear();
        // Grown item by item, so that a false count allocates nothing.
        for (size_t i = 0; i < count && Ok(); ++i)
            NetworkSerialize(reader ? items.emplace_back() : items[i]);
    }

    void NetworkSerialize(std::string& text);
    void NetworkSerialize(Bytes& bytes);
    /// It travels in another order than it is stored in.
    void NetworkSerialize(GameSettings& settings);
    /// The whole state. One that is missing or does not decode arrives as null.
    void NetworkSerialize(std::shared_ptr<Game>& game);

    /// The number of items that follow. Reading fails when fewer bytes than that remain.
    size_t SerializeCount(size_t count);

private:
    ByteWriter* writer = nullptr;
    ByteReader* reader = nullptr;
};

/// Appends values, such as a code and its record, to a message.
template <class... Values>
void WriteValues(ByteWriter& writer, const Values&... values) {
    RecordCodec codec(writer);
    // A writing codec changes nothing.
    (codec.NetworkSerialize(const_cast<Values&>(values)), ...);
}

}  // namespace Vyrmane
