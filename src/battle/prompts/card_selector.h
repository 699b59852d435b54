#pragma once

#include <string_view>
#include <vector>

#include "battle/prompts/selector_panel.h"

namespace Vyrmane::UI {

class CardSelectorCard;

/// A strip of cards, to pick one for an ability or to look through a pile.
class CardSelector : public SelectorPanel, public Single<CardSelector> {
public:
    CardSelector() : SelectorPanel(SelectorType::SelectorCard) {}

    using UIPanel::Show;
    void Show(const AbilityData* ability, const Card* caster) override;
    /// Shows a pile for browsing, sorted by title so that it gives away nothing of its order.
    void Show(CardList cards, std::string_view title_text);
    void Hide(bool instant = false) override;
    void AfterHide() override;
    bool ShouldShow() const override { return force_show || SelectorPanel::ShouldShow(); }

    /// Whether it is open on behalf of an ability.
    bool IsAbility() const { return IsVisible() && iability; }

    void OnClickOK();
    void OnClickNext() { Select(selection_index + 1); }
    void OnClickPrev() { Select(selection_index - 1); }
    void OnClickMouseDown();
    void OnClickMouseUp() { drag = false; }

protected:
    void Awake() override;
    void Update() override;
    bool FollowsSelection() const override { return iability != nullptr; }

private:
    void Open(const CardList& cards, std::string_view title_text, std::string_view subtitle_text);
    void ClearStrip();
    void FollowPointer();
    void OnTapStrip();
    void Select(int index);
    Vec2 GetPointerOnStrip() const { return content->ScreenToLocal(Input::GetMousePosition()); }

    Widget* content = nullptr;
    Text* title = nullptr;
    Text* subtitle = nullptr;
    Text* counter = nullptr;
    Button* select_button = nullptr;
    Button* cancel_button = nullptr;
    float card_spacing = 100;

    const AbilityData* iability = nullptr;  ///< Null while browsing.
    std::vector<CardSelectorCard*> selector_list;
    int selection_index = 0;
    bool force_show = false;
    bool drag = false;
    Vec2 mouse_start{0};
    int mouse_start_index = 0;
    float mouse_scroll = 0;
    float timer = 0;  ///< Seconds since it opened.
};

}  // namespace Vyrmane::UI
