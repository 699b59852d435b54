#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Vyrmane {

/// 64 bits from the system's secure source, for secrets such as a generated password.
std::uint64_t SecureRandomUInt64();

/// A small seedable generator (SplitMix64). A seed gives the same draws on every platform, which the standard
/// distributions do not promise. Not for secrets.
class Random {
public:
    /// Seeded unpredictably.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    std::uint64_t NextUInt64() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// Uniform from `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max) {
        if (max <= min)
            return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(NextUInt64() % span));
    }

    /// Uniform in [0, 1).
    double NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1p-53; }

    float RangeFloat(float min, float max) { return min + static_cast<float>(NextDouble()) * (max - min); }

    /// One entry of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state;
};

}  // namespace Vyrmane
