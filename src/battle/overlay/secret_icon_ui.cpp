/*
 * Holds a seal's card by uid and looks it up at each use, so a card that is no longer known yields
 * none.
 */
#include "battle/overlay/secret_icon_ui.h"

#include "battle/board/match_state.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(SecretIconUI);

void SecretIconUI::SetCard(const Card* card) {
    card_uid = card ? card->uid : "";
}

Card* SecretIconUI::GetCard() const {
    return Client::KnownCard(card_uid);
}

Card* SecretIconUI::GetHoverCard() {
    const auto* icon = FindFirst([](const SecretIconUI& each) { return each.IsHover() && each.GetCard(); });
    return icon ? icon->GetCard() : nullptr;
}

}  // namespace Vyrmane::UI
