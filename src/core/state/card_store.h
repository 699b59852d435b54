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
    std::span<const std::unique_ptr<Card>> All() const { return {cards_.data(), count_}; }
    bool Owns(const Card& card) const;

    /// Makes this store hold a copy of each card of `source`, and nothing else.
    void CloneFrom(const CardStore& source);
    /// After `CloneFrom`: the copy of a card of that source. Null for null.
    Card* CopyOf(const Card* original) const {
        return original ? cards_[original->store_index_].get() : nullptr;
    }

private:
    /// Appends a card of the wanted kind, which may hold the values of its former life.
    Card& Recycle(bool is_character);

    std::vector<std::unique_ptr<Card>> cards_;  ///< The first `count_` are in use.
    size_t count_ = 0;
};

}  // namespace Vyrmane
