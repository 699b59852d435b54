/*
 * Answers questions about input from the router's record of the current frame, which it only
 * reads; a touch is derived from the left button.
 */
#include "display/input.h"

#include "display/qt/stage.h"

namespace Vyrmane::Input {
namespace {

const PointerRouter::Frame& Frame() {
    return Stage::Get().GetRouter().GetFrame();
}

const PointerRouter::ButtonState& State(MouseButton button) {
    return Frame().buttons[static_cast<size_t>(button)];
}

}  // namespace

Vec2 GetMousePosition() {
    return Frame().position;
}

bool GetMouseButton(MouseButton button) {
    return State(button).held;
}

bool GetMouseButtonDown(MouseButton button) {
    // A button that changed and is now held was pressed in this frame; one that changed and is not
    // held was released.
    return State(button).changed && State(button).held;
}

bool GetMouseButtonUp(MouseButton button) {
    return State(button).changed && !State(button).held;
}

float GetScrollDelta() {
    return Frame().scroll;
}

bool GetKeyDown(Key key) {
    return std::ranges::count(Frame().keys, key) > 0;
}

std::optional<Touch> GetTouch() {
    const auto& finger = State(MouseButton::Left);
    // The change is tested first, so a press that also moved is still Began, and a release gives
    // Ended although nothing is held any more.
    if (finger.changed)
        return Touch{Frame().position, finger.held ? TouchPhase::Began : TouchPhase::Ended};
    if (finger.held)
        return Touch{Frame().position, Frame().moved ? TouchPhase::Moved : TouchPhase::Stationary};
    return std::nullopt;
}

void ClearFocus() {
    QQuickWindow& window = Stage::Get().GetWindow();
    // The content item is the window's root focus scope, not a field, so it keeps its focus.
    if (QQuickItem* item = window.activeFocusItem(); item && item != window.contentItem())
        item->setFocus(false);
}

}  // namespace Vyrmane::Input
