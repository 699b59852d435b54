#pragma once

#include <string>

#include "ui/card_ui.h"

namespace Vyrmane::UI {

/// One card of the picker's strip. It glides to the place that the picker gives it.
class CardSelectorCard : public View {
public:
    void SetCard(const Card& card);
    /// Null when the card has left the state.
    Card* GetCard() const;

    void SetTarget(Vec2 position, float scale);
    void JumpToTarget();
    /// Switches the card off while it neither is nor belongs within `reach` canvas units of the middle.
    void ShowWithin(float reach);

protected:
    void Update() override;

private:
    std::string card_uid;
    Vec2 target_pos{0};
    float target_scale = 1;
};

}  // namespace Vyrmane::UI
