/*
 * Answers lookups and small calculations on loaded content: picking rarities, variants, statuses
 * and puzzle decks from their catalogues, and deriving levels and random choices from the gameplay
 * settings. Results depend on the catalogue being filled first, and the lookups may give null.
 */
#include <cmath>

#include "core/content/card_attributes.h"
#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "platform/text.h"
#include "tools/game_tool.h"

namespace Vyrmane {

const RarityData* RarityData::GetFirst() {
    const RarityData* first = nullptr;
    int lowest_rank = 99999;
    for (const RarityData* rarity : GetAll()) {
        // The strict comparison keeps the earlier record on a tie. Ranks of 99999 or more are
        // never picked, so the result can be null even when rarities exist.
        if (rarity->rank < lowest_rank) {
            first = rarity;
            lowest_rank = rarity->rank;
        }
    }
    return first;
}

const VariantData* VariantData::Get(std::string_view id) {
    const VariantData* variant = Definition::Get(id);
    // An unknown id falls back to the default variant, which is itself null if no variant is
    // marked as default.
    return variant ? variant : GetDefault();
}

const VariantData* VariantData::GetDefault() {
    return GetFirstWhere([](const VariantData& variant) { return variant.is_default; });
}

const VariantData* VariantData::GetSpecial() {
    return GetFirstWhere([](const VariantData& variant) { return !variant.is_default; });
}

std::string StatusData::GetDesc(int value) const {
    return Texts::Replace(desc, "<value>", std::to_string(value));
}

const StatusData* StatusData::Get(StatusType effect) {
    return GetFirstWhere([effect](const StatusData& status) { return status.effect == effect; });
}

bool DeckData::IsValid() const {
    // Only a minimum: a larger deck passes too, and copies count separately.
    return GetQuantity() >= GameplayData::Get().deck_size;
}

const DeckPuzzleData* DeckPuzzleData::Get(std::string_view id) {
    // The dynamic_cast in the condition is what makes the outer static_cast valid; an ordinary
    // deck with this id is passed over.
    return static_cast<const DeckPuzzleData*>(GetFirstWhere(
        [id](const DeckData& deck) { return deck.id == id && dynamic_cast<const DeckPuzzleData*>(&deck); }));
}

int GameplayData::GetPlayerLevel(int xp) const {
    constexpr float kXpPerLevel = 1000;
    // Levels start at 1: 999 xp gives 1, 1000 gives 2 and 2500 gives 3.
    return static_cast<int>(std::floor(static_cast<float>(xp) / kXpPerLevel)) + 1;
}

std::string GameplayData::GetRandomArena() const {
    return arena_list.empty() ? "Game" : GameTool::GetRandom().Pick(arena_list);
}

std::string GameplayData::GetRandomAIDeck() const {
    return ai_decks.empty() ? "" : GameTool::GetRandom().Pick(ai_decks)->id;
}

GameplayData& GameplayData::Edit() {
    // Built on the first call and the same object from then on, so resetting it means assigning to
    // it, as Unload does.
    static GameplayData gameplay;
    return gameplay;
}

}  // namespace Vyrmane
