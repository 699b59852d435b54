#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "platform/record.h"

namespace Vyrmane {

class Random;

/// A column and a row, on whichever side.
struct SlotXY {
    int x = 0;
    int y = 0;
    VYR_RECORD(SlotXY, x, y)
};

/// A place on the board. With column and row both 0 it stands for the player of that side.
struct Slot {
    static constexpr bool kValueType = true;

    static constexpr int x_min = 1;
    static constexpr int x_max = 3;
    static constexpr int y_min = 1;  ///< The front row.
    static constexpr int y_max = 2;  ///< The back row.
    /// When true, both players share side 0.
    static constexpr bool ignore_p = false;
    /// No slot. It equals the player slot of side 0.
    static const Slot None;

    int x = 0;
    int y = 0;
    int p = 0;  ///< The side.
    VYR_RECORD(Slot, x, y, p)

    constexpr Slot() = default;
    constexpr Slot(int column, int row, int side) : x(column), y(row), p(side) {}
    constexpr Slot(SlotXY place, int side) : x(place.x), y(place.y), p(side) {}
    /// The player slot of a side.
    constexpr explicit Slot(int side) : p(side) {}

    constexpr bool operator==(const Slot&) const = default;
    constexpr bool Equals(Slot other) const { return *this == other; }

    /// Whether column and row are on the board. Player slots are not.
    constexpr bool IsValid() const { return x >= x_min && x <= x_max && y >= y_min && y <= y_max && p >= 0; }
    constexpr bool IsPlayerSlot() const { return x == 0 && y == 0; }

    bool IsInRangeX(Slot other, int range) const;
    bool IsInRangeY(Slot other, int range) const;
    bool IsInRangeP(Slot other, int range) const;
    /// Within `distance` steps, where changing column, row or side is one step each.
    bool IsInDistanceStraight(Slot other, int distance) const;
    /// Within `distance` steps, where a diagonal is one step too.
    bool IsInDistance(Slot other, int distance) const;

    static constexpr Slot Get(int x, int y, int p) { return {x, y, p}; }
    /// The side that a player's slots are on.
    static constexpr int GetP(int player_id) { return ignore_p ? 0 : player_id; }
    static constexpr int MaxP() { return ignore_p ? 0 : 1; }

    /// Every board slot: by side, then row, then column.
    static std::span<const Slot> GetAll();
    /// The board slots of one player; none for an id that has no side.
    static std::span<const Slot> GetAll(int player_id);
    static Slot GetRandom(int player_id, Random& random);
    static Slot GetRandom(Random& random);
};

inline constexpr Slot Slot::None{};

}  // namespace Vyrmane

template <>
struct std::hash<Vyrmane::Slot> {
    size_t operator()(Vyrmane::Slot slot) const noexcept {
        return static_cast<size_t>(slot.x) ^ (static_cast<size_t>(slot.y) << 8) ^
               (static_cast<size_t>(slot.p) << 16);
    }
};
