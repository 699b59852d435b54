#pragma once

#include "core/state/game.h"
#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The base of the prompts by which an ability asks the viewer for a decision. `GameUI` shows them; each
/// hides itself when the match no longer waits. Its button "cancel" withdraws the ability.
class SelectorPanel : public UIPanel, public Family<SelectorPanel> {
public:
    using UIPanel::Show;
    /// Fills the prompt for the open selection and shows it. Either argument may be null.
    virtual void Show(const AbilityData* ability, const Card* caster) = 0;
    /// Whether the match waits for the viewer to answer this prompt.
    virtual bool ShouldShow() const;
    virtual void OnClickCancel();

    static void HideAll();

protected:
    explicit SelectorPanel(SelectorType kind) : kind(kind) {}

    void Awake() override;
    void Update() override;

    /// False while the panel is put to a use that no ability asked for.
    virtual bool FollowsSelection() const { return true; }
    /// Whether an answer still counts: the match has this kind of selection open, and the panel is not fading
    /// out from an answer already given.
    bool CanAnswer() const;

private:
    SelectorType kind;
};

}  // namespace Vyrmane::UI
