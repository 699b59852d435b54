#pragma once

#include "display/widget.h"
#include "platform/instances.h"

namespace Vyrmane {

/// The handle of the scene's `World`: an orthographic camera that looks straight at the board plane. A scene
/// without one converts as if it had one at the origin.
class Camera : public Widget, public Single<Camera> {
public:
    using Single<Camera>::Get;
    using Widget::Get;

    /// How far in front of the board it stands, in world units.
    static constexpr float kDistance = 10;

    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);
    static Ray ScreenPointToRay(Vec2 screen) { return {.origin = Vec3(ScreenToWorld(screen), -kDistance)}; }

    /// The world point in the middle of its picture.
    void SetFocus(Vec2 world);
    Vec2 GetFocus() const { return {Get("focusX", 0.0F), Get("focusY", 0.0F)}; }

    /// The part of the screen that it draws into, each number from 0 to 1.
    void SetViewport(Rect value);
    Rect GetViewport() const { return viewport; }

private:
    Rect viewport{0, 0, 1, 1};
};

}  // namespace Vyrmane
