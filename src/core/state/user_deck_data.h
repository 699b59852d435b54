#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

namespace Vyrmane {

struct CardData;
struct DeckData;
struct VariantData;

/// Some copies of a card or pack, in a collection or a saved deck.
struct UserCardData {
    std::string tid;      ///< Card or pack id.
    std::string variant;  ///< Empty for the default variant, and for packs.
    int quantity = 1;
    VYR_RECORD(UserCardData, tid, variant, quantity)

    UserCardData() = default;
    UserCardData(std::string id, std::string variant_id, int copies = 1);
    /// Either definition may be null.
    UserCardData(const CardData* card, const VariantData* card_variant);

    bool operator==(const UserCardData&) const = default;
};

/// A deck as a player saves it and as it travels to the match server.
struct UserDeckData {
    std::string tid;
    std::string title;
    UserCardData hero;
    std::vector<UserCardData> cards;  ///< Without the hero.
    VYR_RECORD(UserDeckData, tid, title, hero, cards)

    UserDeckData() = default;
    UserDeckData(std::string id, std::string deck_title);
    /// One entry per copy, all in the default variant.
    explicit UserDeckData(const DeckData& deck);

    bool operator==(const UserDeckData&) const = default;

    int GetQuantity() const;
    /// Has an id, a title and enough cards.
    bool IsValid() const;

    static UserDeckData Default() { return {}; }
};

}  // namespace Vyrmane
