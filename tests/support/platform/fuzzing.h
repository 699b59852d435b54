#pragma once

#include "platform/bytes.h"

namespace Vyrmane::Testing {

/// A sound message damaged as the fuzzer's input says, three bytes to an edit (where, and the new value).
/// Random bytes alone seldom get past a header.
inline Bytes Damaged(Bytes sound, ByteView edits) {
    for (ByteReader reader(edits); reader.Remaining() >= 3 && !sound.empty();) {
        const size_t position = reader.Read<std::uint16_t>() % sound.size();
        sound[position] = reader.Read<std::uint8_t>();
    }
    return sound;
}

}  // namespace Vyrmane::Testing
