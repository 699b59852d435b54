#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace Vyrmane {

/// The nearest integer, halves going to the even one; saturates, and gives 0 for NaN.
inline int RoundToInt(double value) {
    return std::isnan(value) ? 0
                             : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

/// The sum, held within the range of an int.
inline int AddSaturating(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// From `from` at 0 to `to` at 1, and no further.
inline float Lerp(float from, float to, float amount) {
    return from + (to - from) * Clamp01(amount);
}

/// `current` moved by at most `step` toward `target`.
inline float MoveTowards(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

}  // namespace Vyrmane
