/*
 * Converts points between screen and world by way of the Qt item that holds the world. World
 * points are measured from the centre of that item and scaled by a fixed factor. The two
 * conversions run the same steps in opposite order, so a change to one must be mirrored in the
 * other.
 */
#include "display/camera.h"

#include <QQuickItem>

#include "display/qt/convert.h"
#include "display/qt/stage.h"

namespace Vyrmane {
namespace {

const QQuickItem& WorldPlane() {
    const Camera* camera = Camera::Get();
    return camera ? camera->GetContainer() : Stage::Get().GetCanvas();
}

}  // namespace

Vec2 Camera::ScreenToWorld(Vec2 screen) {
    const QQuickItem& plane = WorldPlane();
    return FromQt(plane.mapFromScene(Stage::Get().FromScreen(screen)), plane.boundingRect().center()) /
           kCanvasUnitsPerWorldUnit;
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    const QQuickItem& plane = WorldPlane();
    return Stage::Get().ToScreen(
        plane.mapToScene(ToQt(world * kCanvasUnitsPerWorldUnit, plane.boundingRect().center())));
}

void Camera::SetFocus(Vec2 world) {
    Set("focusX", world.x);
    Set("focusY", world.y);
}

void Camera::SetViewport(Rect value) {
    viewport = value;
    // Turns a distance from the bottom into one from the top: y 0.1 with height 0.6 gives 0.3.
    GetItem().setProperty("viewport", QRectF(value.x, 1 - value.y - value.height, value.width, value.height));
}

}  // namespace Vyrmane
