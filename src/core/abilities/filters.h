/*
 * Declares the authored filters that cut down the targets an ability has gathered. Each one
 * overrides FilterTargets only for the kinds of list it can narrow; for other kinds, a call
 * through FilterData reaches the base version. The methods are const and the settings are plain
 * recorded fields, so a filter keeps nothing between calls.
 */
#pragma once

#include "core/abilities/building_blocks.h"
#include "platform/record.h"

namespace Vyrmane {

// Keeps the leading targets in their existing order, so the result depends on how the source list
// was sorted.
struct FilterFirst : FilterData {
    int amount = 1;
    VYR_RECORD(FilterFirst, amount)

    Cards& FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const override;
    Players& FilterTargets(const AbilityQuery&, Players& source, Players& dest) const override;
    Slots& FilterTargets(const AbilityQuery&, Slots& source, Slots& dest) const override;
};

/// Keeps the last few, the very last one first.
struct FilterLast : FilterData {
    // More than the list holds keeps the whole list, reversed; zero or less keeps nothing.
    int amount = 1;
    VYR_RECORD(FilterLast, amount)

    Cards& FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const override;
    Players& FilterTargets(const AbilityQuery&, Players& source, Players& dest) const override;
    Slots& FilterTargets(const AbilityQuery&, Slots& source, Slots& dest) const override;
};

/// Draws from the calling thread's generator, since views and the AI gather targets without an engine.
struct FilterRandom : FilterData {
    int amount = 1;
    VYR_RECORD(FilterRandom, amount)

    Cards& FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const override;
    Players& FilterTargets(const AbilityQuery&, Players& source, Players& dest) const override;
    Slots& FilterTargets(const AbilityQuery&, Slots& source, Slots& dest) const override;
    // Of the filters here, only this one also narrows definitions.
    Definitions& FilterTargets(const AbilityQuery&, Definitions& source, Definitions& dest) const override;
};

/// Keeps ties.
struct FilterHighestStat : FilterData {
    ConditionStatType stat = ConditionStatType::None;
    VYR_RECORD(FilterHighestStat, stat)

    Cards& FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const override;
};

/// Keeps ties.
struct FilterLowestStat : FilterData {
    ConditionStatType stat = ConditionStatType::None;
    VYR_RECORD(FilterLowestStat, stat)

    Cards& FilterTargets(const AbilityQuery&, Cards& source, Cards& dest) const override;
};

}  // namespace Vyrmane
