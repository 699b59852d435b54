#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/state/card.h"

namespace Vyrmane {

/// Owns each card of one `Game` exactly once. Cards never move in memory, and a store that is cloned into
/// keeps its surplus cards for later, so a pooled game soon stops allocating.
class CardStore {
public:
    /// A blank card, or a blank `CardCharacter`.
    Card& Add(bool is_character);
    /// Every card, in order of creation.
    std::span<const std::unique_ptr<Card>> All() const { return {cards.data(), count}; }
    bool Owns(const Card& card) const;

private:
    friend class Card;  // Its cloning fills a store in the order of another.

    /// Appends a card of the wanted kind, which may hold the values of its former life.
    Card& Recycle(bool is_character);

    std::vector<std::unique_ptr<Card>> cards;  ///< The first `count` are in use.
    size_t count = 0;
};

}  // namespace Vyrmane
