#pragma once

#include <array>
#include <string>
#include <vector>

#include "accounts/user_data.h"
#include "core/content/card_data.h"

namespace Vyrmane::UI {

/// Some copies of a card in one variant.
struct CardDataQ {
    const CardData* card = nullptr;
    const VariantData* variant = nullptr;
    int quantity = 0;
};

/// In the order of the options of the collection's dropdown.
enum class CardSort { Title, Attack, Hp, Mana };

void SortCards(std::vector<CardDataQ>& cards, CardSort sort);

/// What the player has asked the collection to show.
struct CardFilter {
    const TeamData* team = nullptr;  ///< Null for all.
    bool owned = false;              ///< With `not_owned` in the same state, every card passes.
    bool not_owned = false;
    std::array<bool, 4> ranks = {};  ///< Rarity ranks 1 to 4; with none on, every card passes.
    bool foil = false;
    std::string search = {};
    CardSort sort = CardSort::Title;

    /// The characters that pass, with their owned quantities: first the owned ones in the chosen order, then
    /// the others, cheapest first.
    std::vector<CardDataQ> Select(const UserData& profile) const;
};

}  // namespace Vyrmane::UI
