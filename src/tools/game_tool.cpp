/*
 * Draws random ids and numbers, by default from a generator that each thread has to itself, and
 * reports two device traits.
 */
#include "tools/game_tool.h"

#include <climits>
#include <string_view>

#include "platform/app.h"

namespace Vyrmane::GameTool {

Random& GetRandom() {
    thread_local Random random;
    return random;
}

std::string GenerateRandomID(int min, int max, Random& random) {
    static constexpr std::string_view kUidChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    for (int length = random.Range(min, max); length > 0; --length)
        id += random.Pick(kUidChars);
    return id;
}

int GenerateRandomInt() {
    // The upper end is exclusive, so INT_MAX itself is never drawn.
    return GetRandom().Range(INT_MIN, INT_MAX);
}

std::uint64_t GenerateRandomUInt64() {
    // Both halves go through uint32 first: a negative low half would otherwise be sign-extended
    // and set all the high bits.
    const std::uint64_t high = static_cast<std::uint32_t>(GenerateRandomInt());
    return (high << 32) | static_cast<std::uint32_t>(GenerateRandomInt());
}

bool IsMobile() {
    return Service<DeviceTraits>().mobile;
}

bool IsURP() {
    return Service<DeviceTraits>().shaders;
}

}  // namespace Vyrmane::GameTool
