/*
 * Dresses a `CardUI` for the collection with a price, an owned count and a deck mark, and passes
 * its clicks on as its own events.
 */
#include "menu/collection/collection_card.h"

#include "menu/collection/card_prices.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(CollectionCard);

void CollectionCard::Awake() {
    card_ui = Require<CardUI>("card_ui");
    price = Require("price");
    cost_text = Require<Text>("cost_text");
    owned_text = Require<Text>("owned_text");
    deck_mark = Require("deck_mark");
    // The button raises the same event as a right click, so listeners handle both alike.
    zoom = BindButton("zoom", this, [this] { onClickRight.Raise(*card_ui); });
    card_ui->onClick.Add(this, [this] { onClick.Raise(*card_ui); });
    card_ui->onClickRight.Add(this, [this] { onClickRight.Raise(*card_ui); });
}

void CollectionCard::SetCost(const CardData* card, const VariantData* variant) {
    if (!card || !variant)
        return;
    cost_text->SetNumber(GetBuyPrice(*card, *variant));
    price->SetActive(true);
}

void CollectionCard::SetOwned(int quantity) {
    const bool owned = quantity > 0;
    // Three copies give "×3" in colour; none gives a grey card with its buying price. Set the card
    // first, since `SetCost` does nothing without one.
    SetGrayscale(!owned);
    owned_text->SetText(owned ? "×" + std::to_string(quantity) : "");
    if (owned)
        HideCost();
    else
        SetCost(GetCard(), GetVariant());
}

void CollectionCard::SetEditing(bool editing, bool in_deck) {
    zoom->SetActive(editing);
    deck_mark->SetActive(editing && in_deck);
}

}  // namespace Vyrmane::UI
