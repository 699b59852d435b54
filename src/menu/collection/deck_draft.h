#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/collection/card_filter.h"

namespace Vyrmane::UI {

/// The deck in the editor: at most one entry for each card and variant, all of them known cards.
class DeckDraft {
public:
    DeckDraft() = default;
    /// Cards that the game does not know drop out.
    explicit DeckDraft(const UserDeckData& deck);

    /// Whether the player owns another copy, and the deck may hold it.
    bool CanAdd(const CardData& card, const VariantData& variant, const UserData& profile) const;
    void AddDeckCard(const CardData& card, const VariantData& variant, int quantity = 1);
    /// Nothing for a card that the game does not know.
    void AddDeckCard(std::string_view card_id, std::string_view variant_id, int quantity = 1);
    /// Takes one copy out.
    void RemoveDeckCard(const CardData& card, const VariantData& variant);
    void RemoveDeckCard(std::string_view card_id, std::string_view variant_id);

    const UserCardData* GetDeckCard(std::string_view card_id, std::string_view variant_id) const;
    int CountDeckCards(const CardData& card, const VariantData& variant) const;
    /// Over all variants.
    int CountDeckCards(const CardData& card) const;

    /// The entries, by title.
    std::vector<CardDataQ> List() const;
    UserDeckData ToDeck(std::string title) const;
    const std::string& GetId() const { return tid; }

private:
    std::string tid;
    std::vector<UserCardData> cards;
};

}  // namespace Vyrmane::UI
