#pragma once

#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace Vyrmane {

class Widget;

enum class MouseButton { Left, Right };
enum class Key { Return, Escape, Tab };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

/// The input of the current frame, in screen coordinates. Each press and each release is seen in exactly one
/// frame, never both in the same. The first finger is the left button, and the left button is a finger.
namespace Input {

Vec2 GetMousePosition();
bool GetMouseButton(MouseButton button = MouseButton::Left);
bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
bool GetMouseButtonUp(MouseButton button = MouseButton::Left);

/// Notches turned in this frame; away from the user is positive.
float GetScrollDelta();

bool GetKeyDown(Key key);
std::optional<Touch> GetTouch();

/// Takes the keyboard from whichever field has it.
void ClearFocus();

}  // namespace Input

/// What lies under the pointer, covered or not. Only what takes the pointer counts: controls, frames,
/// `Blocker`s and widgets whose `Pointer()` is in use. An item's layer is the nearest `sortingLayer` at or
/// above it; a `World` sets "World", and the rest is "Default".
namespace Hits {

/// Whether anything outside the layer "World" is hit.
bool IsOverUI();
bool IsOverLayer(std::string_view layer);

/// Whether the pointer is inside the visible part of the widget, or hits something below it in the tree.
bool IsOver(const Widget& widget);

}  // namespace Hits
}  // namespace Vyrmane
