/*
 * Turns card and deck definitions into records that hold ids instead of pointers, and judges
 * whether such a deck is complete. A null card or variant becomes an empty id.
 */
#include "core/state/user_deck_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "core/content/card_data.h"
#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "platform/text.h"

namespace Vyrmane {

UserCardData::UserCardData(std::string id, std::string variant_id, int copies)
    : tid(std::move(id)), variant(std::move(variant_id)), quantity(copies) {}

UserCardData::UserCardData(const CardData* card, const VariantData* card_variant)
    : tid(card ? card->id : ""), variant(card_variant ? card_variant->id : "") {}

UserDeckData::UserDeckData(std::string id, std::string deck_title)
    : tid(std::move(id)), title(std::move(deck_title)) {}

UserDeckData::UserDeckData(const DeckData& deck)
    : tid(deck.id), title(deck.title), hero(deck.hero, VariantData::GetDefault()) {
    // A card listed twice gives two entries of quantity 1, not one entry of quantity 2.
    for (const CardData* card : deck.cards) {
        cards.emplace_back(card, VariantData::GetDefault());
    }
}

int UserDeckData::GetQuantity() const {
    int64_t total = 0;  // The quantities may come from a peer.
    for (const UserCardData& card : cards) {
        total += card.quantity;
    }
    // Two entries of 2,000,000,000 add up to 4,000,000,000, which comes back as 2,147,483,647
    // instead of wrapping round.
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

// The hero does not count towards the deck size.
bool UserDeckData::IsValid() const {
    return !tid.empty() && !Texts::IsBlank(title) && GetQuantity() >= GameplayData::Get().deck_size;
}

}  // namespace Vyrmane
