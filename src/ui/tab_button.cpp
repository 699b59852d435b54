/*
 * Keeps the tabs of a group in step with their panels. A click switches the group off, then
 * activates the clicked tab and shows its panel, and raises the click events last. Clicks leave
 * the highlight and the red dot alone: the per-frame update draws both from the stored state.
 */
#include "ui/tab_button.h"

#include "accounts/authenticator.h"
#include "ui/parts.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(TabButton);

void TabButton::Awake() {
    group = Authored("group", "");
    active = Authored("active", false);
    is_mail_tab = Authored("is_mail_tab", false);
    highlight = Find("highlight");
    red_dot = Find("red_dot");

    const std::string panel_name = Authored("ui_panel", "");
    ui_panel = FindInScene<UIPanel>(panel_name);
    // An empty name means a tab without a panel, so only a name that finds nothing is an error.
    if (!ui_panel && !panel_name.empty())
        throw SceneError(Node().Describe() + ": there is no panel named \"" + panel_name + "\"");
}

void TabButton::Start() {
    if (Button* button = Find<Button>())
        button->onClick.Add(this, &TabButton::OnClick);
    if (active && ui_panel)
        ui_panel->Show();
}

void TabButton::Update() {
    ShowPart(highlight, active);
    if (is_mail_tab)
        RefreshRedDot();
}

void TabButton::RefreshRedDot() {
    // While the API is in use but no count has arrived, neither branch runs and the dot keeps its
    // look.
    if (!Authenticator::IsApi())
        ShowPart(red_dot, false);
    else if (unread_mail)
        ShowPart(red_dot, *unread_mail > 0);
}

void TabButton::OnClick() {
    Activate();
    onClick.Raise();
    onClickAny.Raise(*this);
}

void TabButton::Activate() {
    // Has to come first, since it would clear this tab's own flag as well.
    SetAll(group, false);
    active = true;
    if (ui_panel)
        ui_panel->Show();
}

void TabButton::Deactivate() {
    active = false;
    if (ui_panel)
        ui_panel->Hide();
}

void TabButton::SetAll(std::string_view group_name, bool value) {
    for (TabButton* tab : GetAll(group_name)) {
        tab->active = value;
        if (tab->ui_panel)
            tab->ui_panel->SetVisible(value);
    }
}

void TabButton::SetUnreadMailCount(int count) {
    for (TabButton* tab : GetAll())
        tab->unread_mail = count;
}

}  // namespace Vyrmane::UI
