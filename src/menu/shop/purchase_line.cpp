/*
 * Fills a shop row from a product and raises an event with the row itself when its button is
 * pressed.
 */
#include "menu/shop/purchase_line.h"

#include <fmt/core.h>

namespace Vyrmane::UI {

VYR_BEHAVIOUR(PurchaseLine);

void PurchaseLine::Awake() {
    name_text = Require<Text>("name");
    description_text = Require<Text>("description");
    purchase_btn = BindButton("purchase", this, [this] { onClickPurchase.Raise(*this); });
}

void PurchaseLine::SetLine(const ProductData& value) {
    // Stored before the texts are set, so a click reports the product that the row shows.
    product = value;
    name_text->SetText(product.name);
    description_text->SetText(product.description);
    purchase_btn->SetText(fmt::format("¥{:.2f}", product.price));
    Node().Set("coins", product.coins);
    SetActive(true);
}

}  // namespace Vyrmane::UI
