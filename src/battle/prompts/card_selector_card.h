#pragma once

#include <string>

#include "ui/card_ui.h"

namespace Vyrmane::UI {

/// One card of the picker's strip. It glides to the place that the picker gives it, and gets its face when it
/// comes into sight.
class CardSelectorCard : public View {
public:
    void SetCard(const Card& card);
    /// Null when the card has left the state.
    Card* GetCard() const;

    void SetTarget(Vec2 position, float scale);
    void JumpToTarget();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    std::string card_uid;
    const CardData* definition = nullptr;
    const VariantData* variant = nullptr;
    Vec2 target_pos{0};
    float target_scale = 1;
};

}  // namespace Vyrmane::UI
