/*
 * Lists an ability's chained abilities as buttons and sends back the index of the one clicked.
 * Show hides every widget, then fills them in order, greying out options the caster cannot take. A
 * click travels from the button through the widget's onClick to OnClickChoice, which answers if
 * the prompt is still current and closes it either way.
 */
#include "battle/prompts/choice_selector.h"

#include <fmt/format.h>

#include "battle/board/match_state.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(ChoiceSelectorChoice);
VYR_BEHAVIOUR(ChoiceSelector);

void ChoiceSelectorChoice::Awake() {
    title = Require<Text>("title");
    subtitle = Require<Text>("subtitle");
    // Reads the field at the moment of the click, so this one binding serves whatever choice the
    // widget is given later.
    Require<Button>()->onClick.Add(this, [this] { onClick.Raise(choice); });
}

void ChoiceSelectorChoice::SetChoice(int index, const AbilityData& ability, const CardData* caster) {
    choice = index;
    title->SetText(ability.cooldown > 0 ? fmt::format("{} ({} 吟唱)", ability.title, ability.cooldown)
                                        : ability.title);
    subtitle->SetStyledText(ability.GetDesc(caster));
    SetInteractable(true);
    SetActive(true);
}

void ChoiceSelector::Awake() {
    SelectorPanel::Awake();
    heading = Require<Text>("heading");
    choices = FindAll<ChoiceSelectorChoice>();
    for (ChoiceSelectorChoice* choice : choices)
        choice->onClick.Add(this, &ChoiceSelector::OnClickChoice);
}

void ChoiceSelector::Show(const AbilityData* ability, const Card* caster) {
    Show();
    for (ChoiceSelectorChoice* choice : choices)
        choice->Hide();
    const Game* game = Client::ReadyGame();
    if (!ability || !caster || !game)
        return;

    heading->SetText(ability->title);
    // The server reads the answer as a place in the ability's list, empty places included.
    auto widget = choices.begin();
    // For the list A, null, C, the second widget shows C but carries index 2. Options beyond the
    // number of widgets are not shown.
    for (int index = 0; index < std::ssize(ability->chain_abilities) && widget != choices.end(); ++index) {
        if (const AbilityData* option = ability->chain_abilities[static_cast<size_t>(index)]) {
            (*widget)->SetChoice(index, *option, caster->Data());
            (*widget++)->SetInteractable(game->CanSelectAbility(caster, option));
        }
    }
}

void ChoiceSelector::OnClickChoice(int index) {
    if (CanAnswer())
        Client::GameClient::Get()->SelectChoice(index);
    Hide();
}

}  // namespace Vyrmane::UI
