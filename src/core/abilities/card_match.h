#pragma once

#include <optional>

#include "core/abilities/building_blocks.h"
#include "core/content/card_data.h"

// The questions about cards that conditions, filters and effects share.

namespace Vyrmane {

/// Picks cards by type, team and trait. A criterion that is left out accepts every card.
struct CardMatch {
    CardType has_type = CardType::None;
    const TeamData* has_team = nullptr;
    const TraitData* has_trait = nullptr;

    bool Matches(const Card& card) const;
    bool Matches(const CardData& definition) const;
    /// The matching cards in a pile of `player`, or in a shared pile. The character row counts as empty.
    int CountMatches(const Game& game, const Player& player, PileType pile) const;
};

/// The current value of a card's stat; nothing for `None`.
std::optional<int> GetCardStat(const Card& card, ConditionStatType stat);

}  // namespace Vyrmane
