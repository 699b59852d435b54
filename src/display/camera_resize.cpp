/*
 * Refits the camera's viewport when the screen size changes, centring a picture whose aspect is
 * the screen's own, clamped to the supported range.
 */
#include "display/camera_resize.h"

#include "display/screen.h"

namespace Vyrmane {
namespace {

constexpr float kAspectTolerance = 1e-6F;

float ScreenAspect() {
    const Vec2 size = Screen::GetSize();
    return size.x / std::max(size.y, 1.0F);
}

Rect FitViewport(float screen, float target) {
    if (std::abs(screen - target) < kAspectTolerance * std::max(screen, target))
        return {0, 0, 1, 1};
    // A 2000 by 1000 screen has aspect 2, clamped to about 1.778, so the width is 0.889 and each
    // side bar 0.056. A narrow screen shrinks the height instead.
    const float width = std::min(target / screen, 1.0F);
    const float height = std::min(screen / target, 1.0F);
    return {(1 - width) / 2, (1 - height) / 2, width, height};
}

}  // namespace

VYR_BEHAVIOUR(CameraResize);

float CameraResize::GetAspectRatio() {
    return std::clamp(ScreenAspect(), GetAspectMin(), GetAspectMax());
}

float CameraResize::GetAspectValue() {
    return (GetAspectRatio() - GetAspectMin()) / (GetAspectMax() - GetAspectMin());
}

void CameraResize::Start() {
    cam = Require<Camera>();
    // Needs `cam` to be set, and fits the picture at once because `fitted_size` starts at zero.
    Update();
}

void CameraResize::Update() {
    if (const Vec2 size = Screen::GetSize(); std::exchange(fitted_size, size) != size)
        cam->SetViewport(FitViewport(ScreenAspect(), GetAspectRatio()));
}

}  // namespace Vyrmane
