#pragma once

#include "ui/card_ui.h"

namespace Vyrmane::UI {

/// A cell of the collection: a card's face above its price or the number owned.
class CollectionCard : public View {
public:
    void SetCard(const CardData* card, const VariantData* variant) { card_ui->SetCard(card, variant); }
    void SetGrayscale(bool on) { card_ui->SetMaterial(on ? Material::Grey : Material::Default); }
    void SetCost(const CardData* card, const VariantData* variant);
    void HideCost() { price->SetActive(false); }
    /// Greys and prices the card when the player owns none.
    void SetOwned(int quantity);
    /// While a deck is edited a tap adds the card, so a button for the zoom shows.
    void SetEditing(bool editing, bool in_deck);

    const CardData* GetCard() const { return card_ui->GetCard(); }
    const VariantData* GetVariant() const { return card_ui->GetVariant(); }

    Event<CardUI&> onClick;
    Event<CardUI&> onClickRight;

protected:
    void Awake() override;

private:
    CardUI* card_ui = nullptr;
    Widget* price = nullptr;
    Text* cost_text = nullptr;
    Text* owned_text = nullptr;
    Button* zoom = nullptr;
    Widget* deck_mark = nullptr;
};

}  // namespace Vyrmane::UI
