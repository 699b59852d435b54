#pragma once

#include "core/content/card_data.h"
#include "core/content/gameplay_data.h"
#include "platform/maths.h"

// What one copy of a card is traded for, in coins.

namespace Vyrmane::UI {

inline int GetBuyPrice(const CardData& card, const VariantData& variant) {
    return RoundToInt(static_cast<double>(card.cost) * variant.cost_factor);
}

inline int GetSellPrice(const CardData& card, const VariantData& variant) {
    return RoundToInt(static_cast<float>(GetBuyPrice(card, variant)) * GameplayData::Get().sell_ratio);
}

}  // namespace Vyrmane::UI
