/*
 * Fades a panel by moving its opacity each frame towards 1 or 0, as one flag says. Show and Hide
 * set that flag and raise their event at once, before the fade has run. Update does the fading
 * and, when a hidden panel is nearly transparent, calls AfterHide to switch the object off.
 */
#include "ui/ui_panel.h"

#include "platform/clock.h"

namespace Vyrmane::UI {
namespace {

constexpr float kSlowestFade = 0.01F;
constexpr float kGoneAlpha = 0.01F;
constexpr float kFullAlpha = 0.99F;

}  // namespace

VYR_BEHAVIOUR(UIPanel);

void UIPanel::Awake() {
    display_speed = Authored("display_speed", display_speed);
    Node().SetOpacity(0);
    visible = false;
    if (Authored("closes_itself", false)) {
        for (const auto* name : {"close", "backdrop"})
            BindButton(name, this, [this] { SetVisible(false); });
    }
}

void UIPanel::Update() {
    const float rate = visible ? display_speed : -display_speed;
    // At the default speed of 4, a frame of 0.05 s changes the opacity by 0.2, so a full fade
    // takes a quarter of a second.
    const float alpha = Clamp01(GetAlpha() + rate * Clock::DeltaTime());
    Node().SetOpacity(alpha);
    if (!visible && alpha < kGoneAlpha)
        AfterHide();
}

void UIPanel::Toggle(bool instant) {
    if (visible)
        Hide(instant);
    else
        Show(instant);
}

void UIPanel::Show(bool instant) {
    visible = true;
    SetActive(true);
    if (instant || display_speed < kSlowestFade)
        Node().SetOpacity(1);
    onShow.Raise();
}

void UIPanel::Hide(bool instant) {
    visible = false;
    if (instant || display_speed < kSlowestFade)
        Node().SetOpacity(0);
    onHide.Raise();
}

void UIPanel::AfterHide() {
    SetActive(false);
}

void UIPanel::SetVisible(bool value) {
    if (value && !visible)
        Show();
    else if (!value && visible)
        Hide();
}

bool UIPanel::IsFullyVisible() const {
    return visible && GetAlpha() > kFullAlpha;
}

}  // namespace Vyrmane::UI
