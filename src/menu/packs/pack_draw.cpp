/*
 * Prices packs and draws their contents. DrawPack goes slot by slot: a fixed pack hands out its
 * cards in list order, while any other rolls a rarity, then a variant, and picks among the cards
 * of that rarity. Both rolls go through PickByWeight.
 */
#include "menu/packs/pack_draw.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Vyrmane::UI {
namespace {

template <class Entry>
const Entry* PickByWeight(const std::vector<Entry>& table, double chance) {
    double sum = 0;
    for (const Entry& entry : table)
        sum += entry.probability;
    // With weights 70, 25 and 5 and a chance of 0.8, `rest` starts at 80, fails against 70, drops
    // to 10 and picks the second entry. An empty table falls through to null.
    double rest = std::floor(chance * sum);
    for (const Entry& entry : table) {
        if (rest < entry.probability)
            return &entry;
        rest -= entry.probability;
    }
    return nullptr;
}

}  // namespace

std::optional<int> GetPackPrice(const PackData& pack, int quantity) {
    // Widened before multiplying, so 50,000 packs at 100,000 each give 5,000,000,000, which is
    // then refused instead of overflowing.
    const std::int64_t price = std::int64_t{quantity} * pack.cost;
    return std::in_range<int>(price) ? std::optional(static_cast<int>(price)) : std::nullopt;
}

const RarityData* GetRandomRarity(const PackData& pack, bool is_first, double chance) {
    const PackRarity* entry = PickByWeight(is_first ? pack.rarities_1st : pack.rarities, chance);
    return entry ? entry->rarity : RarityData::GetFirst();
}

const VariantData* GetRandomVariant(const PackData& pack, double chance) {
    const PackVariant* entry = PickByWeight(pack.variants, chance);
    return entry ? entry->variant : VariantData::GetDefault();
}

std::vector<const CardData*> GetCardArray(std::vector<const CardData*> cards, const RarityData* rarity) {
    std::erase_if(cards, [&](const CardData* card) { return card->rarity != rarity; });
    return cards;
}

std::vector<UserCardData> DrawPack(const PackData& pack, Random& random) {
    const auto all = CardData::GetAll(&pack);
    std::vector<UserCardData> drawn;
    for (int i = 0; i < pack.cards; ++i) {
        if (pack.type == PackType::Fixed) {
            // A fixed pack with more slots than cards gives each card once and leaves the other
            // slots empty.
            if (i < std::ssize(all))
                drawn.emplace_back(all[i], VariantData::GetDefault());
            continue;
        }
        const auto candidates = GetCardArray(all, GetRandomRarity(pack, i == 0, random.NextDouble()));
        // Rolled before the candidates are checked, so a slot that yields nothing still uses up
        // both rolls.
        const VariantData* variant = GetRandomVariant(pack, random.NextDouble());
        if (!candidates.empty())
            drawn.emplace_back(random.Pick(candidates), variant);
    }
    return drawn;
}

}  // namespace Vyrmane::UI
