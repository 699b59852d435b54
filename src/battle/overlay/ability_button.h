#pragma once

#include <string>

#include "display/view.h"
#include "platform/instances.h"

namespace Vyrmane {
class Card;
struct AbilityData;
}  // namespace Vyrmane

namespace Vyrmane::UI {

/// One activated ability of the selected board card: an `AbilityButton`. Releasing the card's drag on it
/// casts.
class AbilityButton : public View, public Family<AbilityButton> {
public:
    void SetAbility(const Card* card, const AbilityData* ability);
    /// Takes effect at the end of the frame, so hiding every button and then refilling some costs nothing.
    void Hide();
    void SetInteractable(bool value) { interactable = value; }

    bool IsVisible() const { return shown; }
    /// Shown, allowed and off cooldown.
    bool IsInteractable() const { return shown && IsEffectivelyInteractable(); }
    const AbilityData* GetAbility() const { return iability; }

    void OnClick();
    void MouseEnter() { focus = nextfocus = true; }
    /// The focus lasts one frame more, so the release of a lifted finger still finds it.
    void MouseExit() { nextfocus = false; }

    /// The nearest button closer than `range` to a world position, or null; `GetFocus` counts only those that
    /// are shown and under the pointer.
    static AbilityButton* GetFocus(Vec2 position, float range);
    static AbilityButton* GetNearest(Vec2 position, float range);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool IsEffectivelyInteractable() const;

    Button* face = nullptr;
    std::string card_uid;
    const AbilityData* iability = nullptr;
    bool shown = false;
    bool interactable = false;
    bool focus = false;
    bool nextfocus = false;
};

}  // namespace Vyrmane::UI
