#pragma once

#include "display/view.h"

namespace Vyrmane::UI {

/// A view that knows when the pointer rests on it. A finger cannot hover, so after a tap it counts as resting
/// where it was lifted, until the screen is touched elsewhere.
class Hoverable : public View {
public:
    bool IsHover() const { return entered || tapped; }

    void OnEnterMouse() { entered = AcceptsHover(); }
    void OnExitMouse() { entered = false; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { entered = tapped = false; }

    /// Asked when the pointer arrives.
    virtual bool AcceptsHover() const { return true; }

private:
    bool entered = false;
    bool tapped = false;
};

}  // namespace Vyrmane::UI
