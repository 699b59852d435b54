#pragma once

#include <string>

#include "battle/overlay/hoverable.h"
#include "platform/instances.h"

namespace Vyrmane {
class Card;
}

namespace Vyrmane::UI {

/// The seal that stands for one secret on a player panel. Only the viewer's own seals know their cards.
class SecretIconUI : public Hoverable, public Family<SecretIconUI> {
public:
    void SetCard(const Card* card);
    Card* GetCard() const;

    /// Null unless the pointer rests on a seal that has a card.
    static Card* GetHoverCard();

private:
    std::string card_uid;
};

}  // namespace Vyrmane::UI
