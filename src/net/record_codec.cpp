/*
 * Carries texts, byte arrays, settings and whole games over the wire, with one routine for both
 * directions that looks at which of `writer` and `reader` is set. Variable lengths pass through
 * `SerializeCount`, which stops a reader from sizing a buffer by a count that the message cannot
 * hold.
 */
#include "net/record_codec.h"

#include "core/state/game.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Vyrmane {

size_t RecordCodec::SerializeCount(size_t count) {
    auto stored = static_cast<std::uint32_t>(count);
    NetworkSerialize(stored);
    // A count of 500 with 20 bytes left fails the reader and gives 0, so callers need no check
    // before they allocate.
    if (reader && stored > reader->Remaining()) {
        reader->Fail();
        return 0;
    }
    return stored;
}

void RecordCodec::NetworkSerialize(std::string& text) {
    if (writer) {
        const std::u16string units = Texts::ToUtf16(text);
        SerializeCount(units.size());
        for (const char16_t unit : units)
            writer->Write(unit);
        return;
    }
    std::u16string units(SerializeCount(0), u'\0');
    for (char16_t& unit : units)
        unit = reader->Read<char16_t>();
    // A count of 5 with 6 bytes left passes the count check, but five units need 10 bytes, so the
    // loop fails and the text is emptied.
    text = Ok() ? Texts::FromUtf16(units) : "";
}

void RecordCodec::NetworkSerialize(Bytes& bytes) {
    const size_t count = SerializeCount(bytes.size());
    if (writer) {
        writer->WriteBytes(bytes);
        return;
    }
    const ByteView stored = reader->ReadBytes(count);
    bytes.assign(stored.begin(), stored.end());
}

// The order of these lines is the encoding, so both peers must have the same.
void RecordCodec::NetworkSerialize(GameSettings& settings) {
    NetworkSerialize(settings.server_url);
    NetworkSerialize(settings.game_uid);
    NetworkSerialize(settings.scene);
    NetworkSerialize(settings.game_type);
    NetworkSerialize(settings.game_mode);
    NetworkSerialize(settings.nb_players);
    NetworkSerialize(settings.level);
}

void RecordCodec::NetworkSerialize(std::shared_ptr<Game>& game) {
    Bytes stream = writer && game ? game->Encode() : Bytes();
    // The length stands twice: once to say whether there is a state, and once as part of the byte array.
    auto length = static_cast<std::int32_t>(stream.size());
    NetworkSerialize(length);
    if (length > 0)
        NetworkSerialize(stream);
    if (writer)
        return;

    game = nullptr;
    if (length > 0 && Ok()) {
        if (auto decoded = Game::Decode(stream))
            game = std::move(*decoded);
        else
            Log::Error("Deserialization error: {}", decoded.error);
    }
}

}  // namespace Vyrmane
