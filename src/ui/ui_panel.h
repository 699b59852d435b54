#pragma once

#include "display/view.h"

namespace Vyrmane::UI {

/// The base of every screen, dialog and prompt: hidden until shown, it fades in, and fades out and then
/// switches its object off. A subclass that overrides `Awake` or `Update` calls this one's first.
class UIPanel : public View {
public:
    virtual void Toggle(bool instant = false);
    virtual void Show(bool instant = false);
    /// The object stays on until a step finds the panel faded out.
    virtual void Hide(bool instant = false);
    virtual void AfterHide();

    /// Shows or hides only on a change, for callers that follow a condition every frame.
    void SetVisible(bool value);

    bool IsVisible() const { return visible; }
    bool IsFullyVisible() const;
    float GetAlpha() const { return Node().GetOpacity(); }

    /// Opacity per second; below 0.01 there is no fade.
    float display_speed = 4;
    Event<> onShow;
    Event<> onHide;

protected:
    void Awake() override;
    void Update() override;

private:
    bool visible = false;
};

}  // namespace Vyrmane::UI
