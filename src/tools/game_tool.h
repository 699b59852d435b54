#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace Vyrmane {

/// What kind of device the game runs on; `display` and tests set it through `Service<DeviceTraits>()`.
struct DeviceTraits {
    bool mobile = true;
    bool shaders = false;
};

namespace GameTool {

/// The calling thread's generator. Seed it to make ids and draws repeatable.
Random& GetRandom();

/// Letters and digits, at least `min` and fewer than `max` of them.
std::string GenerateRandomID(int min = 9, int max = 15, Random& random = GetRandom());
int GenerateRandomInt();
std::uint64_t GenerateRandomUInt64();

/// Moves `x` random entries from `source` to the emptied `dest` and returns `dest`; when `x` is not between 1
/// and one less than their number, returns `source` untouched.
template <class T>
std::vector<T>& PickXRandom(std::vector<T>& source, std::vector<T>& dest, int x,
                            Random& random = GetRandom()) {
    if (x <= 0 || x >= std::ssize(source))
        return source;
    dest.clear();
    for (int i = 0; i < x; ++i) {
        const auto picked = source.begin() + random.Range(0, static_cast<int>(source.size()));
        dest.push_back(std::move(*picked));
        source.erase(picked);
    }
    return dest;
}

// These copy into the storage that the destination already has, so a warm clone does not allocate.

template <class T>
void CloneListRef(const std::vector<T>& source, std::vector<T>& dest) {
    if (source.empty())  // As most lists of most cards are; this saves the call.
        dest.clear();
    else
        dest = source;
}

inline void CloneList(const std::vector<std::string>& source, std::vector<std::string>& dest) {
    CloneListRef(source, dest);
}

template <class T>
void CloneListRefNull(const std::optional<std::vector<T>>& source, std::optional<std::vector<T>>& dest) {
    dest = source;
}

template <class Map>
void CloneDict(const Map& source, Map& dest) {
    dest = source;
}

/// Whether touch controls and mobile layouts are used.
bool IsMobile();

/// Whether the renderer can draw shader effects.
bool IsURP();

}  // namespace GameTool
}  // namespace Vyrmane
