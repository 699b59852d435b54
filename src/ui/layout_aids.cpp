// Small behaviours that scene files attach and no code refers to.

#include "display/view.h"
#include "tools/game_tool.h"

namespace Vyrmane::UI {

/// Colours the first text below its `Checkbox` with `on_color` or `off_color` when the state changes.
class ToggleText : public View {
    void Awake() override {
        toggle = Require<Checkbox>();
        toggle_txt = GetObject().FindInChildren<Text>();
    }

    void Update() override {
        const bool on = toggle->IsOn();
        if (std::exchange(previous, on) != on && toggle_txt)
            toggle_txt->SetColor(on ? Authored("on_color", Colors::kYellow)
                                    : Authored("off_color", Colors::kWhite));
    }

    Checkbox* toggle = nullptr;
    Text* toggle_txt = nullptr;
    bool previous = false;
};
VYR_BEHAVIOUR(ToggleText);

/// Switches its node off on the kind of device for which `mobile` or `desktop` is authored false.
class DeviceVisibility : public View {
    void Start() override {
        if (!Authored(GameTool::IsMobile() ? "mobile" : "desktop", true))
            SetActive(false);
    }
};
VYR_BEHAVIOUR(DeviceVisibility);

/// On a mobile device, moves its node by `position_offset` (a point, y up) and scales it by `size`.
class MobileResizeUI : public View {
    void Start() override {
        if (!GameTool::IsMobile())
            return;
        Node().SetPosition(Node().GetPosition() + Authored("position_offset", Vec2(0)));
        Node().SetScale(Node().GetScale() * Authored("size", 1.0F));
    }
};
VYR_BEHAVIOUR(MobileResizeUI);

}  // namespace Vyrmane::UI
