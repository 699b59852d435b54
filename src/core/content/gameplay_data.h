#pragma once

#include <string>
#include <vector>

#include "core/content/enums.h"
#include "platform/record.h"

namespace Vyrmane {

struct CardData;
struct DeckData;

/// The rules' numbers and the decks that the game hands out.
struct GameplayData {
    int hp_start = 20;
    int mana_start = 1;
    int mana_per_turn = 1;
    int mana_max = 10;
    int cards_start = 5;
    int cards_per_turn = 1;
    int cards_max = 10;
    float turn_duration = 30;  ///< Seconds.
    const CardData* second_bonus = nullptr;
    const DeckData* player1_starting_characters = nullptr;
    const DeckData* player2_starting_characters = nullptr;
    int deck_size = 30;
    int deck_duplicate_max = 2;
    float sell_ratio = 0.8F;
    AIType ai_type = AIType::Random;
    int ai_level = 10;
    std::vector<const DeckData*> free_decks;
    std::vector<const DeckData*> starter_decks;
    std::vector<const DeckData*> ai_decks;
    std::vector<std::string> arena_list;
    const DeckData* share_deck = nullptr;  ///< The deck that both players draw from.
    bool ai_vs_ai = false;
    VYR_RECORD(GameplayData, hp_start, mana_start, mana_per_turn, mana_max, cards_start, cards_per_turn,
               cards_max, turn_duration, second_bonus, player1_starting_characters,
               player2_starting_characters, deck_size, deck_duplicate_max, sell_ratio, ai_type, ai_level,
               free_decks, starter_decks, ai_decks, arena_list, share_deck, ai_vs_ai)

    int GetPlayerLevel(int xp) const;
    /// "Game" when there are no arenas.
    std::string GetRandomArena() const;
    /// The id of one of `ai_decks`; empty when there are none.
    std::string GetRandomAIDeck() const;

    /// Holds the defaults until the content is loaded.
    static const GameplayData& Get() { return Edit(); }
    /// For the loader, tools and tests, while no search is running.
    static GameplayData& Edit();
};

}  // namespace Vyrmane
