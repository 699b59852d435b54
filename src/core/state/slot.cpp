/*
 * Lays out the board slots in one compile-time table and measures how far apart slots are. Lookups
 * return views into that table, so they copy nothing and stay valid for the whole run. Since the
 * table is sorted by side first, the slots of one player form a single unbroken block.
 */
#include "core/state/slot.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/random.h"

namespace Vyrmane {
namespace {

// 3 columns by 2 rows make 6 slots a side, so the table below holds 12 for two sides.
constexpr size_t kSlotsPerSide = (Slot::x_max - Slot::x_min + 1) * (Slot::y_max - Slot::y_min + 1);

constexpr auto kAllSlots = [] {
    std::array<Slot, kSlotsPerSide*(Slot::MaxP() + 1)> slots;
    size_t count = 0;
    for (int p = 0; p <= Slot::MaxP(); ++p) {
        for (int y = Slot::y_min; y <= Slot::y_max; ++y) {
            for (int x = Slot::x_min; x <= Slot::x_max; ++x) {
                slots[count++] = {x, y, p};
            }
        }
    }
    return slots;
}();

// Wide, because a peer may name a slot with any numbers.
int64_t Gap(int a, int b) {
    return std::abs(int64_t{a} - b);
}

}  // namespace

bool Slot::IsInRangeX(Slot other, int range) const {
    return Gap(x, other.x) <= range;
}

bool Slot::IsInRangeY(Slot other, int range) const {
    return Gap(y, other.y) <= range;
}

bool Slot::IsInRangeP(Slot other, int range) const {
    return Gap(p, other.p) <= range;
}

bool Slot::IsInDistanceStraight(Slot other, int distance) const {
    // From column 1, row 1 to column 3, row 2 on the same side this counts 2 + 1 = 3 steps, while
    // IsInDistance needs only 2.
    return Gap(x, other.x) + Gap(y, other.y) + Gap(p, other.p) <= distance;
}

bool Slot::IsInDistance(Slot other, int distance) const {
    return IsInRangeX(other, distance) && IsInRangeY(other, distance) && IsInRangeP(other, distance);
}

std::span<const Slot> Slot::GetAll() {
    return kAllSlots;
}

std::span<const Slot> Slot::GetAll(int player_id) {
    const int side = GetP(player_id);
    if (side < 0 || side > MaxP()) {
        return {};
    }
    // Side 1 starts at index 6 and ends at index 11.
    return GetAll().subspan(static_cast<size_t>(side) * kSlotsPerSide, kSlotsPerSide);
}

Slot Slot::GetRandom(int player_id, Random& random) {
    const int x = random.Range(x_min, x_max + 1);
    const int y = y_max > y_min ? random.Range(y_min, y_max + 1) : y_min;
    return {x, y, GetP(player_id)};
}

Slot Slot::GetRandom(Random& random) {
    Slot slot = GetRandom(0, random);
    slot.p = random.Range(0, MaxP() + 1);
    return slot;
}

}  // namespace Vyrmane
