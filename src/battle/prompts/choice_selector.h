#pragma once

#include <vector>

#include "battle/prompts/selector_panel.h"

namespace Vyrmane::UI {

/// One option of the choice prompt. It lights up under the pointer while it can be taken.
class ChoiceSelectorChoice : public View {
public:
    void SetChoice(int index, const AbilityData& ability, const CardData* caster);
    void SetInteractable(bool value) { Node().SetInteractable(value); }
    void Hide() { SetActive(false); }

    Event<int> onClick;

protected:
    void Awake() override;

private:
    Text* title = nullptr;
    Text* subtitle = nullptr;
    int choice = 0;
};

/// Asks which of an ability's options to take.
class ChoiceSelector : public SelectorPanel, public Single<ChoiceSelector> {
public:
    ChoiceSelector() : SelectorPanel(SelectorType::SelectorChoice) {}

    using UIPanel::Show;
    void Show(const AbilityData* ability, const Card* caster) override;
    void OnClickChoice(int index);

protected:
    void Awake() override;

private:
    Text* heading = nullptr;
    std::vector<ChoiceSelectorChoice*> choices;
};

}  // namespace Vyrmane::UI
