/*
 * Fills in the ability's title and description before opening; without an ability nothing changes,
 * and without a caster the description is blank.
 */
#include "battle/prompts/select_target_ui.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(SelectTargetUI);

void SelectTargetUI::Awake() {
    SelectorPanel::Awake();
    title = Require<Text>("title");
    desc = Require<Text>("desc");
}

void SelectTargetUI::Show(const AbilityData* ability, const Card* caster) {
    if (!ability)
        return;
    title->SetText(ability->title);
    desc->SetStyledText(caster ? ability->GetDesc(caster->Data()) : "");
    Show();
}

}  // namespace Vyrmane::UI
