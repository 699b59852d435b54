/*
 * Shows a pack's cover, title and count, and passes clicks on with the widget itself.
 */
#include "ui/pack_ui.h"

#include "ui/parts.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(PackUI);

void PackUI::Awake() {
    pack_img = Find<Image>("pack_img");
    pack_title = Find<Text>("pack_title");
    pack_quantity = Find<Text>("pack_quantity");
    quantity_bar = Find("quantity_bar");
    ForwardClicks(*this);
}

void PackUI::SetPack(const PackData* value, int quantity) {
    pack = value;
    // A null pack leaves the old title and cover showing; Hide switches them off itself, and the
    // next pack switches them on again.
    if (pack) {
        SetPartText(pack_title, pack->title);
        SetPartSprite(pack_img, pack->pack_img);
        ShowPart(pack_title, true);
        ShowPart(pack_img, true);
    }
    SetPartText(pack_quantity, std::to_string(quantity));
    ShowPart(pack_quantity, quantity > 0);
    ShowPart(quantity_bar, quantity > 0);
}

void PackUI::Hide() {
    // The default quantity of 0 hides the count and its bar.
    SetPack(nullptr);
    ShowPart(pack_title, false);
    ShowPart(pack_img, false);
}

}  // namespace Vyrmane::UI
