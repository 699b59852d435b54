/*
 * Serves cards from a list whose first `count` entries are in use and whose tail holds spares,
 * creating a card when no spare of the wanted kind exists.
 */
#include "core/state/card_store.h"

#include <utility>

namespace Vyrmane {

Card& CardStore::Recycle(bool is_character) {
    size_t spare = count;
    while (spare < cards.size() && (cards[spare]->AsCharacter() != nullptr) != is_character) {
        ++spare;
    }
    if (spare == cards.size()) {
        cards.push_back(is_character ? std::make_unique<CardCharacter>() : std::make_unique<Card>());
    }
    // Only the pointers swap, so references to either card stay valid.
    std::swap(cards[count], cards[spare]);
    Card& card = *cards[count];
    card.store_index = static_cast<uint32_t>(count++);
    return card;
}

Card& CardStore::Add(bool is_character) {
    static const CardCharacter kBlank;
    Card& card = Recycle(is_character);
    Card::Clone(kBlank, card);
    return card;
}

bool CardStore::Owns(const Card& card) const {
    // The index alone proves nothing, since a card of another store may carry the same one; the
    // address decides.
    return card.store_index < count && cards[card.store_index].get() == &card;
}

}  // namespace Vyrmane
