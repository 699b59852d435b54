#pragma once

#include "battle/prompts/selector_panel.h"
#include "ui/card_ui.h"
#include "ui/selectors.h"

namespace Vyrmane::UI {

/// Asks how much mana to pay for a card whose cost is the player's choice.
class CostSelector : public SelectorPanel, public Single<CostSelector> {
public:
    CostSelector() : SelectorPanel(SelectorType::SelectorCost) {}

    using UIPanel::Show;
    void Show(const AbilityData* ability, const Card* caster) override;
    void OnClickOK();

protected:
    void Awake() override;

private:
    NumberSelector* selector = nullptr;
    CardUI* card_ui = nullptr;
};

}  // namespace Vyrmane::UI
