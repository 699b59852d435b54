#pragma once

#include <optional>

#include "ui/grouped.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// One of a group of buttons of which the last clicked is active and shows its panel.
class TabButton : public View, public Grouped<TabButton> {
public:
    void OnClick();
    void Activate();
    void Deactivate();
    /// Whether this is the chosen tab; for its object, ask `Node()`.
    bool IsActive() const { return active; }

    static void SetAll(std::string_view group_name, bool value);

    /// How the mailbox tells the mail tabs its unread count, for their red dots.
    static void SetUnreadMailCount(int count);

    Handle<UIPanel> ui_panel;
    Event<> onClick;
    static inline Event<TabButton&> onClickAny;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RefreshRedDot();

    bool active = false;
    bool is_mail_tab = false;
    Widget* highlight = nullptr;
    Widget* red_dot = nullptr;
    std::optional<int> unread_mail;
};

}  // namespace Vyrmane::UI
