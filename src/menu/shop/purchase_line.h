/*
 * Declares a reusable shop row that holds its product and announces clicks on its purchase button.
 */
#pragma once

#include "accounts/records/shop_records.h"
#include "display/view.h"

namespace Vyrmane::UI {

/// One bundle of coins on sale.
class PurchaseLine : public View {
public:
    void SetLine(const ProductData& value);
    void Hide() { SetActive(false); }
    const ProductData& GetProduct() const { return product; }

    // Passes the row, so one listener can serve them all and read the product from it.
    Event<PurchaseLine&> onClickPurchase;

protected:
    void Awake() override;

private:
    Text* name_text = nullptr;
    Text* description_text = nullptr;
    Button* purchase_btn = nullptr;
    ProductData product;
};

}  // namespace Vyrmane::UI
