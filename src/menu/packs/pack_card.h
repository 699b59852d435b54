#pragma once

#include "core/content/pack_data.h"
#include "platform/instances.h"
#include "ui/card_ui.h"

namespace Vyrmane::UI {

/// A card out of a pack: it flies to its place face down, and a press turns it over.
class PackCard : public View, public Family<PackCard> {
public:
    /// `first_copy` when the player did not own the card in that variant.
    void SetCard(const PackData& pack, const CardData& card, const VariantData& variant, bool first_copy);
    /// In world units. Turns the card face down.
    void SetTarget(Vec2 position);
    void Reveal();
    /// Sends the card off the table.
    void Remove();

    /// Whether it has been face up for long enough to have been seen.
    bool IsRevealed() const;
    const CardData* GetCard() const { return card_ui->GetCard(); }
    const VariantData* GetVariant() const { return card_ui->GetVariant(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Turn(float degrees);
    int GetRank() const;

    Widget* body = nullptr;
    Image* cardback = nullptr;
    Widget* halo = nullptr;  ///< Its light tells the rarity, so only the face shows it.
    CardUI* card_ui = nullptr;
    Widget* new_card = nullptr;
    float move_speed = 5;  ///< World units per second.
    float flip_speed = 10;

    Vec2 target{0};
    float turn = 0;   ///< Degrees; 0 is face up.
    float timer = 0;  ///< Seconds since it was revealed.
    bool is_new = false;
    bool revealed = false;
    bool removed = false;
};

}  // namespace Vyrmane::UI
