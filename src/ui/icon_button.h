#pragma once

#include "display/view.h"
#include "ui/grouped.h"

namespace Vyrmane::UI {

/// One of a group of buttons of which at most one is active; a second click leaves none.
class IconButton : public View, public Grouped<IconButton> {
public:
    void OnClick();
    void Activate() { SetActive(true); }
    void Deactivate() { SetActive(false); }
    /// These two are about being the chosen button; for its object, use `Node()`.
    void SetActive(bool chosen);
    bool IsActive() const { return active; }

    static bool IsAllOff(std::string_view group_name);
    static void DeactivateAll(std::string_view group_name);

    std::string value;
    Event<IconButton&> onClick;

protected:
    void Awake() override;
    void Update() override;

private:
    Widget* active_img = nullptr;
    bool on_if_all_off = false;
    bool active = false;
};

}  // namespace Vyrmane::UI
