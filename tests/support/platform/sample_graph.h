/*
 * Defines a few linked record types and fills one `Garden` with them, to put a serializer through
 * enums, value types, containers, subclasses, nulls and shared references. The garden's `owned`
 * list keeps the beasts alive, while its other fields and `rival` only point at them.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/record.h"

// Records that use everything an MS-NRBF stream can hold.
namespace Vyrmane::Testing {

enum class Season { Spring = 0, Winter = 90 };
VYR_ENUM_NAME(Season)

struct Spot {
    int x = 0;
    float y = 0;

    static constexpr bool kValueType = true;
    VYR_RECORD(Spot, x, y)
};

struct Dragon;

struct Beast {
    // `owned` deletes dragons through pointers to `Beast`, which needs a virtual destructor.
    virtual ~Beast() = default;

    std::string name;
    Beast* rival = nullptr;

    using StoredSubclass = Dragon;
    VYR_RECORD(Beast, name, rival)
};

struct Dragon : Beast {
    int claws = 0;

    VYR_RECORD(Dragon, name, rival, claws)
};

struct Garden {
    bool open = false;
    Season season = Season::Spring;
    std::vector<Spot> spots;
    std::optional<Spot> gate;
    std::vector<int> numbers;
    std::set<std::string> tags;
    std::map<std::string, int> counts;
    std::vector<Beast*> beasts;
    Dragon* guardian = nullptr;

    VYR_RECORD(Garden, open, season, spots, gate, numbers, tags, counts, beasts, guardian)

    using StoredObject = Beast;
    template <class T>
    T* MakeStored() {
        return static_cast<T*>(owned.emplace_back(std::make_unique<T>()).get());
    }

    // Not part of the record. Each beast has its own allocation, so pointers to it hold when this
    // vector grows or the garden is moved.
    std::vector<std::unique_ptr<Beast>> owned;
};

inline Garden MakeGarden() {
    Garden garden;
    garden.open = true;
    garden.season = Season::Winter;
    garden.spots = {{1, 0.5F}, {-2, 4}};
    garden.numbers = {7, -8};
    // A string's length is stored seven bits to a byte, so 200 needs two bytes where lengths up to
    // 127 need one.
    garden.tags = {"昆仑", std::string(200, 'x')};
    garden.counts = {{"peach", 3}};
    garden.guardian = garden.MakeStored<Dragon>();
    garden.guardian->claws = 5;
    Beast* tiger = garden.MakeStored<Beast>();
    tiger->name = "白虎";
    tiger->rival = garden.guardian;
    garden.beasts = {tiger, nullptr, nullptr, garden.guardian, tiger};
    // The five entries are followed by 300 nulls. A run of up to 255 fits the format's one-byte
    // count, as the two nulls above do; this one needs the wider count.
    garden.beasts.resize(305);
    return garden;
}

}  // namespace Vyrmane::Testing
