#pragma once

#include <optional>
#include <vector>

#include "core/content/card_data.h"
#include "core/content/pack_data.h"
#include "core/state/user_deck_data.h"
#include "platform/random.h"

// What packs cost, and what a local account finds in them.

namespace Vyrmane::UI {

/// Nothing when the price leaves the range of an int.
std::optional<int> GetPackPrice(const PackData& pack, int quantity);

/// Weighted draws for a `chance` from 0 to 1. A table that gives nothing gives the commonest rarity, or the
/// default variant.
const RarityData* GetRandomRarity(const PackData& pack, bool is_first, double chance);
const VariantData* GetRandomVariant(const PackData& pack, double chance);

std::vector<const CardData*> GetCardArray(std::vector<const CardData*> cards, const RarityData* rarity);

/// One entry for each card. A draw of a rarity that the pack has no card of gives none.
std::vector<UserCardData> DrawPack(const PackData& pack, Random& random);

}  // namespace Vyrmane::UI
