#pragma once

#include <string>
#include <string_view>

#include "core/content/catalogue.h"
#include "core/content/enums.h"
#include "platform/record.h"

// The small definitions that describe a card: team, rarity, trait, frame style and status.

namespace Vyrmane {

/// An authored colour; each channel runs from 0 to 1.
struct ColorData {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

struct TeamData : Definition<TeamData> {
    std::string title;
    std::string icon;
    ColorData color;
    VYR_RECORD(TeamData, id, title, icon, color)
};

struct RarityData : Definition<RarityData> {
    std::string title;
    std::string icon;
    int rank = 0;
    VYR_RECORD(RarityData, id, title, icon, rank)

    /// The commonest rarity: the first of the lowest rank.
    static const RarityData* GetFirst();
};

/// A named number that cards and players can carry.
struct TraitData : Definition<TraitData> {
    std::string title;
    std::string icon;
    VYR_RECORD(TraitData, id, title, icon)

    const std::string& GetTitle() const { return title; }
};

/// A card frame style.
struct VariantData : Definition<VariantData> {
    std::string title;
    std::string frame;
    std::string frame_board;
    ColorData color;
    int cost_factor = 1;
    bool is_default = false;
    VYR_RECORD(VariantData, id, title, frame, frame_board, color, cost_factor, is_default)

    std::string GetSuffix() const { return "_" + id; }

    /// An unknown id gives the default variant.
    static const VariantData* Get(std::string_view id);
    static const VariantData* GetDefault();
    /// The first variant that is not the default one.
    static const VariantData* GetSpecial();
};

/// How a status is shown. Its `id` is the name of its `effect`.
struct StatusData : Definition<StatusData> {
    StatusType effect = StatusType::None;
    std::string title;
    std::string icon;
    std::string desc;
    std::string status_fx;
    int hvalue = 0;  ///< What one point of the status is worth to the AI.
    VYR_RECORD(StatusData, effect, title, icon, desc, status_fx, hvalue)

    const std::string& GetTitle() const { return title; }
    /// `desc` with every "<value>" filled in.
    std::string GetDesc(int value = 1) const;

    static const StatusData* Get(StatusType effect);
};

}  // namespace Vyrmane
