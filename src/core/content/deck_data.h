#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/catalogue.h"
#include "core/state/slot.h"
#include "platform/record.h"

namespace Vyrmane {

struct CardData;

/// A premade deck.
struct DeckData : Definition<DeckData> {
    std::string title;
    const CardData* hero = nullptr;
    std::vector<const CardData*> cards;  ///< One entry per copy.
    VYR_RECORD(DeckData, id, title, hero, cards)

    virtual ~DeckData() = default;

    int GetQuantity() const { return static_cast<int>(cards.size()); }
    bool IsValid() const;
};

struct DeckCardSlot {
    const CardData* card = nullptr;
    SlotXY slot;
    static constexpr std::string_view kRequired = "card";
    VYR_RECORD(DeckCardSlot, card, slot)
};

/// A deck with a preset start. It is listed among the other decks.
struct DeckPuzzleData : DeckData {
    std::vector<DeckCardSlot> board_cards;
    int start_cards = 5;
    int start_mana = 2;
    int start_hp = 20;
    bool dont_shuffle_deck = false;
    VYR_RECORD(DeckPuzzleData, id, title, hero, cards, board_cards, start_cards, start_mana, start_hp,
               dont_shuffle_deck)

    static const DeckPuzzleData* Get(std::string_view id);
};

}  // namespace Vyrmane
