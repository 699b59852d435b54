/*
 * Narrows a list of ability targets to a few of them. The positional filters share one helper,
 * which replaces whatever `dest` held; the stat filters share another, which appends to `dest` and
 * so counts on it starting empty. Both helpers read `source` while writing `dest`, so the two must
 * be different lists. The random filters leave the draw to GameTool. The query plays no part in
 * the choice.
 */
#include "core/abilities/filters.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "core/abilities/card_match.h"
#include "tools/game_tool.h"

namespace Vyrmane {
namespace {

using Cards = FilterData::Cards;
using Players = FilterData::Players;
using Slots = FilterData::Slots;
using Definitions = FilterData::Definitions;

template <class Iterator, class List>
List& Take(Iterator first, Iterator end, int amount, List& dest) {
    // The clamp keeps the range inside the list: of 3 targets, an amount of 5 takes all 3 and an
    // amount of -1 takes none.
    dest.assign(first, first + std::clamp<std::ptrdiff_t>(amount, 0, end - first));
    return dest;
}

// The starting marks of a search for the highest and the lowest stat. A card beyond its mark is never kept.
constexpr int kHighestStatFloor = -999;
constexpr int kLowestStatCeiling = 99999;

template <class Better>
Cards& KeepBest(ConditionStatType stat, int best, Better better, const Cards& source, Cards& dest) {
    // A card for which GetCardStat gives no value competes with 0.
    const auto value_of = [stat](const Card* card) { return GetCardStat(*card, stat).value_or(0); };
    for (const Card* card : source) {
        // With std::greater and stats of 3, 5 and 5, `best` goes from -999 to 3 to 5 and stays
        // there.
        best = better(value_of(card), best) ? value_of(card) : best;
    }
    // The best value is known only once the first pass is over, hence a second one. It keeps both
    // 5s, in source order.
    std::ranges::copy_if(source, std::back_inserter(dest),
                         [&](const Card* card) { return value_of(card) == best; });
    return dest;
}

}  // namespace

Cards& FilterFirst::FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const {
    return Take(source.begin(), source.end(), amount, dest);
}

Players& FilterFirst::FilterTargets(const AbilityQuery&, Players& source, Players& dest) const {
    return Take(source.begin(), source.end(), amount, dest);
}

Slots& FilterFirst::FilterTargets(const AbilityQuery&, Slots& source, Slots& dest) const {
    return Take(source.begin(), source.end(), amount, dest);
}

Cards& FilterLast::FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const {
    // Reverse iterators also reverse the result: from A, B, C an amount of 2 gives C, B.
    return Take(source.rbegin(), source.rend(), amount, dest);
}

Players& FilterLast::FilterTargets(const AbilityQuery&, Players& source, Players& dest) const {
    return Take(source.rbegin(), source.rend(), amount, dest);
}

Slots& FilterLast::FilterTargets(const AbilityQuery&, Slots& source, Slots& dest) const {
    return Take(source.rbegin(), source.rend(), amount, dest);
}

Cards& FilterRandom::FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const {
    return GameTool::PickXRandom(source, dest, amount);
}

Players& FilterRandom::FilterTargets(const AbilityQuery&, Players& source, Players& dest) const {
    return GameTool::PickXRandom(source, dest, amount);
}

Slots& FilterRandom::FilterTargets(const AbilityQuery&, Slots& source, Slots& dest) const {
    return GameTool::PickXRandom(source, dest, amount);
}

Definitions& FilterRandom::FilterTargets(const AbilityQuery&, Definitions& source, Definitions& dest) const {
    return GameTool::PickXRandom(source, dest, amount);
}

Cards& FilterHighestStat::FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const {
    return KeepBest(stat, kHighestStatFloor, std::greater(), source, dest);
}

Cards& FilterLowestStat::FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const {
    return KeepBest(stat, kLowestStatCeiling, std::less(), source, dest);
}

}  // namespace Vyrmane
