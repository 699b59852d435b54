#pragma once

#include <array>
#include <string>

#include "battle/overlay/hoverable.h"
#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// Gives the interface element that it sits on a tooltip. The fields are authored as `hover_text`,
/// `hover_delay`, `hover_text_size`, `hover_width` and `hover_height`.
class HoverTargetUI : public Hoverable {
public:
    const std::string& GetText() const { return text; }
    Widget& GetRect() const { return Node(); }

    std::string text;
    float delay = 0.5F;  ///< Seconds.
    int text_size = 22;
    float width = 350;
    float height = 140;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float timer = 0;
};

/// The same for a thing on the board, which stays silent under an interface element.
class HoverTarget : public HoverTargetUI {
protected:
    bool AcceptsHover() const override { return !Hits::IsOverUI(); }
};

/// The scene's one tooltip. It follows the pointer, on the side that faces the middle of the screen.
class HoverTextBox : public View, public Single<HoverTextBox> {
public:
    /// Stays until the target is no longer hovered.
    void Show(HoverTargetUI& target);
    void Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    UIPanel* panel_left = nullptr;
    UIPanel* panel_right = nullptr;
    std::array<Text*, 2> texts{};
    Handle<HoverTargetUI> current;
};

}  // namespace Vyrmane::UI
