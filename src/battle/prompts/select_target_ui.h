#pragma once

#include "battle/prompts/selector_panel.h"

namespace Vyrmane::UI {

/// Asks for a target, which the player then picks on the board.
class SelectTargetUI : public SelectorPanel, public Single<SelectTargetUI> {
public:
    SelectTargetUI() : SelectorPanel(SelectorType::SelectTarget) {}

    using UIPanel::Show;
    void Show(const AbilityData* ability, const Card* caster) override;
    void OnClickClose() { OnClickCancel(); }

protected:
    void Awake() override;

private:
    Text* title = nullptr;
    Text* desc = nullptr;
};

}  // namespace Vyrmane::UI
