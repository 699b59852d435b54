/*
 * Makes the buttons of a group exclusive. A click switches the whole group off, then this button
 * on unless it was the active one, and raises onClick last, so listeners see the final state.
 */
#include "ui/icon_button.h"

#include "ui/parts.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(IconButton);

void IconButton::Awake() {
    group = Authored("group", "");
    value = Authored("value", "");
    on_if_all_off = Authored("on_if_all_off", false);
    active_img = Find("active_img");
    Require<Button>()->onClick.Add(this, &IconButton::OnClick);
    if (!on_if_all_off)
        ShowPart(active_img, false);
}

void IconButton::Update() {
    // Lights the picture only; active stays false, so the group still counts as all off.
    if (on_if_all_off && IsAllOff(group))
        ShowPart(active_img, true);
}

void IconButton::OnClick() {
    // Read first, because DeactivateAll resets this button too.
    const bool was_active = active;
    DeactivateAll(group);
    SetActive(!was_active);
    onClick.Raise(*this);
}

void IconButton::SetActive(bool chosen) {
    active = chosen;
    ShowPart(active_img, chosen);
}

bool IconButton::IsAllOff(std::string_view group_name) {
    return std::ranges::none_of(GetAll(group_name), &IconButton::IsActive);
}

void IconButton::DeactivateAll(std::string_view group_name) {
    for (IconButton* button : GetAll(group_name))
        button->Deactivate();
}

}  // namespace Vyrmane::UI
