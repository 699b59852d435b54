#pragma once

#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/maths.h"

// Every coordinate that a behaviour sees has y pointing up:
//   screen  window pixels, from the bottom left corner
//   canvas  design units (1920 x 1080 fit the window), from the centre of a widget
//   world   board units, from the centre of the scene's `World`

namespace Vyrmane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr Vec2 kDesignSize{1920, 1080};
inline constexpr float kCanvasUnitsPerWorldUnit = 108;

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 235 / 255.0F, 4 / 255.0F, 1};
}  // namespace Colors

/// A ray in the world, whose z axis points into the screen.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    /// Where the ray meets the board plane z = 0; none when it runs beside it or away from it.
    std::optional<Vec2> MeetBoard() const {
        if (origin.z * direction.z >= 0)
            return std::nullopt;
        return Vec2(origin - direction * (origin.z / direction.z));
    }
};

/// From `from` at 0 to `to` at 1, and no further.
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float amount) {
    return from + (to - from) * Clamp01(amount);
}

/// `current` moved in a straight line by at most `step` toward `target`.
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float step) {
    const float distance = glm::distance(current, target);
    return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-5F;
    const float length = glm::length(vector);
    return length < kShortest ? Vec2(0) : vector / length;
}

}  // namespace Vyrmane
