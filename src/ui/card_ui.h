#pragma once

#include <vector>

#include "display/view.h"

namespace Vyrmane {
class Card;
struct CardData;
struct VariantData;
}  // namespace Vyrmane

namespace Vyrmane::UI {

/// A card's face: a `CardFace`, a `BoardCardFace`, or any node with some of the parts named below.
class CardUI : public View {
public:
    /// Shows the printed card and switches the face on; nothing for a null card. Cheap to repeat.
    void SetCard(const CardData* definition, const VariantData* card_variant);
    /// Shows a card of a match with its current numbers.
    void SetCard(const Card* live_card);

    void SetHP(int value);
    void SetMaterial(Material material);
    void SetFrameHighlight(bool highlighted);
    void SetOpacity(float alpha);
    void Hide() { SetActive(false); }

    const CardData* GetCard() const { return card; }
    const VariantData* GetVariant() const { return variant; }

    Event<CardUI&> onClick;
    Event<CardUI&> onClickRight;

    // The parts, by the names of their nodes; null where the face has none.
    Image* card_image = nullptr;
    Image* frame_image = nullptr;
    Image* team_icon = nullptr;
    Image* rarity_icon = nullptr;
    Image* attack_icon = nullptr;
    Image* hp_icon = nullptr;
    Image* cost_icon = nullptr;
    Text* attack = nullptr;
    Text* hp = nullptr;
    Text* cost = nullptr;
    Text* card_title = nullptr;
    Text* card_text = nullptr;
    Text* card_type = nullptr;

protected:
    void Awake() override;

private:
    void ShowDefinition(const CardData& definition, const VariantData* card_variant);
    void ShowNumbers(int mana, int attack_value, int hp_value);

    std::vector<Image*> images;
    std::vector<Text*> texts;
    const CardData* card = nullptr;
    const VariantData* variant = nullptr;
};

}  // namespace Vyrmane::UI
