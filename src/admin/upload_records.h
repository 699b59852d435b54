/*
 * Holds the records that CardUploader fills and ApiTool::ToJson turns into request bodies. Each
 * VYR_RECORD line names the fields of its struct again, so a new field must be added there too.
 * Several records are filled by position, so moving a field would shift the values.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

// The content, as the backend's administration paths take it.
namespace Vyrmane {

struct PackAddProbability {
    std::string tid;  ///< A rarity or a variant.
    int value = 0;    ///< Its weight.
    VYR_RECORD(PackAddProbability, tid, value)
};

struct PackAddRequest {
    std::string tid;
    int cards = 0;
    int cost = 0;
    bool random = false;
    std::vector<PackAddProbability> rarities_1st;
    std::vector<PackAddProbability> rarities;
    std::vector<PackAddProbability> variants;
    VYR_RECORD(PackAddRequest, tid, cards, cost, random, rarities_1st, rarities, variants)
};

struct CardAddRequest {
    std::string tid;
    std::string type;
    // Empty when the card has none, as is rarity.
    std::string team;
    std::string rarity;
    int mana = 0;
    int attack = 0;
    int hp = 0;
    int cost = 0;
    std::vector<std::string> packs;
    VYR_RECORD(CardAddRequest, tid, type, team, rarity, mana, attack, hp, cost, packs)
};

struct CardAddListRequest {
    std::vector<CardAddRequest> cards;
    VYR_RECORD(CardAddListRequest, cards)
};

struct VariantAddRequest {
    std::string tid;
    int cost_factor = 0;
    bool is_default = false;
    VYR_RECORD(VariantAddRequest, tid, cost_factor, is_default)
};

struct RewardAddRequest {
    std::string tid;
    // Set to starter_deck for a starter deck's reward, and empty for the others.
    std::string group = {};
    int coins = 0;
    int xp = 0;
    std::vector<std::string> packs = {};
    std::vector<std::string> cards = {};
    std::vector<std::string> decks = {};
    // False for level rewards; other rewards bring their own setting.
    bool repeat = false;
    VYR_RECORD(RewardAddRequest, tid, group, coins, xp, packs, cards, decks, repeat)
};

}  // namespace Vyrmane
