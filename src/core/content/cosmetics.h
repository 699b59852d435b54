#pragma once

#include <string>
#include <string_view>

#include "core/content/catalogue.h"
#include "platform/record.h"

namespace Vyrmane {

/// A player's portrait. Listed by `sort_order`, then id.
struct AvatarData : Definition<AvatarData> {
    static constexpr std::string_view kDefaultId = "文昌星君";

    std::string avatar;
    int sort_order = 0;
    VYR_RECORD(AvatarData, id, avatar, sort_order)

    /// An empty id gives the default avatar; an unknown one gives null.
    static const AvatarData* Get(std::string_view id) {
        return Definition::Get(id.empty() ? kDefaultId : id);
    }
};

/// The back of a player's cards. Listed by `sort_order`, then id.
struct CardbackData : Definition<CardbackData> {
    std::string cardback;
    std::string deck;  ///< Picture of the deck pile.
    int sort_order = 0;
    VYR_RECORD(CardbackData, id, cardback, deck, sort_order)
};

}  // namespace Vyrmane
