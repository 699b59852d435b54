/*
 * Shows a card back, falling back to the sprite its image had at Awake, and passes clicks on with
 * the data shown.
 */
#include "ui/cardback_ui.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(CardbackUI);

void CardbackUI::Awake() {
    cardback_img = Require<Image>("cardback_img");
    default_icon = cardback_img->GetSprite();
    if (Button* button = Find<Button>())
        button->onClick.Add(this, &CardbackUI::OnClick);
}

void CardbackUI::SetCardback(const CardbackData* value) {
    cardback = value;
    cardback_img->SetActive(true);
    cardback_img->SetSprite(cardback ? cardback->cardback : default_icon);
}

void CardbackUI::Hide() {
    cardback = nullptr;
    cardback_img->SetActive(false);
}

void CardbackUI::OnClick() {
    // The default back and a hidden one have no data, so their clicks are dropped.
    if (cardback)
        onClick.Raise(cardback);
}

}  // namespace Vyrmane::UI
