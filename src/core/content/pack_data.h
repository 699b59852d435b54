#pragma once

#include <string>
#include <vector>

#include "core/content/card_attributes.h"
#include "core/content/catalogue.h"
#include "core/content/enums.h"
#include "platform/record.h"

namespace Vyrmane {

struct PackRarity {
    const RarityData* rarity = nullptr;
    int probability = 0;  ///< A weight, relative to the other entries.
    static constexpr std::string_view kRequired = "rarity";
    VYR_RECORD(PackRarity, rarity, probability)
};

struct PackVariant {
    const VariantData* variant = nullptr;
    int probability = 0;  ///< A weight, relative to the other entries.
    static constexpr std::string_view kRequired = "variant";
    VYR_RECORD(PackVariant, variant, probability)
};

/// A card pack. Listed by `sort_order`, then id.
struct PackData : Definition<PackData> {
    PackType type = PackType::Random;
    int cards = 5;
    std::vector<PackRarity> rarities_1st;  ///< For the first card.
    std::vector<PackRarity> rarities;      ///< For the other cards.
    std::vector<PackVariant> variants;
    std::string title;
    std::string pack_img;
    std::string cardback_img;
    std::string desc;
    int sort_order = 0;
    bool available = true;  ///< Offered in the store.
    int cost = 100;
    VYR_RECORD(PackData, id, type, cards, rarities_1st, rarities, variants, title, pack_img, cardback_img,
               desc, sort_order, available, cost)

    const std::string& GetTitle() const { return title; }
    const std::string& GetDesc() const { return desc; }

    static std::vector<const PackData*> GetAllAvailable() {
        return GetAllWhere([](const PackData& pack) { return pack.available; });
    }
};

}  // namespace Vyrmane
