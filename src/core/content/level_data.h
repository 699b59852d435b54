/*
 * Defines adventure levels, with their decks, opening side and rewards, and the rewards that the
 * backend grants. Both are content records whose loadable fields are those listed in VYR_RECORD.
 */
#pragma once

#include <string>
#include <vector>

#include "core/content/catalogue.h"
#include "core/content/enums.h"
#include "platform/record.h"

namespace Vyrmane {

// Only pointers to these types are held below, so declaring them is enough. Code that looks inside
// a reward needs their own headers.
struct CardData;
struct DeckData;
struct PackData;

/// An adventure level. Listed by `level`.
struct LevelData : Definition<LevelData> {
    int level = 0;
    std::string title;
    std::string scene;
    const DeckData* player_deck = nullptr;
    const DeckData* ai_deck = nullptr;
    int ai_level = 10;
    LevelFirst first_player = LevelFirst::Random;
    int reward_xp = 100;
    int reward_coins = 100;
    std::vector<const PackData*> reward_packs;
    std::vector<const CardData*> reward_cards;
    std::vector<const DeckData*> reward_decks;
    VYR_RECORD(LevelData, id, level, title, scene, player_deck, ai_deck, ai_level, first_player, reward_xp,
               reward_coins, reward_packs, reward_cards, reward_decks)

    const std::string& GetTitle() const { return title; }
};

/// A reward that the web backend can grant.
struct RewardData : Definition<RewardData> {
    std::string group;
    int coins = 0;
    int xp = 0;
    std::vector<const PackData*> packs;
    std::vector<const CardData*> cards;
    std::vector<const DeckData*> decks;
    // True unless the content says otherwise, so a reward meant to be granted once has to state
    // it.
    bool repeat = true;
    VYR_RECORD(RewardData, id, group, coins, xp, packs, cards, decks, repeat)
};

}  // namespace Vyrmane
