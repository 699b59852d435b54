#pragma once

#include "core/content/card_data.h"
#include "menu/zoom_panel.h"
#include "platform/instances.h"
#include "ui/card_ui.h"

namespace Vyrmane::UI {

/// One card, large, where the player buys or sells a copy.
class CardZoomPanel : public ZoomPanel, public Single<CardZoomPanel> {
public:
    void ShowCard(const CardData* shown, const VariantData* shown_variant);
    void RefreshCard() { ShowCard(card, variant); }

    void OnClickBuy();
    void OnClickSell();

    const CardData* GetCard() const { return card; }
    std::string GetCardId() const { return card ? card->id : ""; }
    std::string GetCardVariant() const { return variant ? variant->id : ""; }

protected:
    void Awake() override;
    void Update() override;
    void OnTraded() override;

private:
    void RequestTrade(std::string path);
    /// Local accounts: adds copies to the entry of that variant id, and coins to the purse.
    void Exchange(std::string held_under, int copies, int coins);

    CardUI* card_ui = nullptr;
    Text* name = nullptr;
    Text* kind = nullptr;
    Text* desc = nullptr;
    Widget* quantity_bar = nullptr;
    Text* quantity_txt = nullptr;
    Text* sell_cost = nullptr;
    Button* sell = nullptr;

    const CardData* card = nullptr;
    const VariantData* variant = nullptr;
};

}  // namespace Vyrmane::UI
