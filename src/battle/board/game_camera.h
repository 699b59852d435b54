#pragma once

#include "display/view.h"
#include "platform/instances.h"

namespace Vyrmane::Client {

/// Sits on the scene's `World`, and holds it still unless it is shaking.
class GameCamera : public View, public Single<GameCamera> {
public:
    /// Null in a scene without one.
    static Camera* GetCamera();

    static Ray MouseToRay(Vec2 screen) { return Camera::ScreenPointToRay(screen); }
    /// The view is orthographic, so the point is the same at every depth.
    static Vec2 MouseToWorld(Vec2 screen) { return Camera::ScreenToWorld(screen); }
    static Vec2 MouseToPercent(Vec2 screen);

    void Shake(float intensity, float duration);

protected:
    void Awake() override;
    void Update() override;

private:
    Camera* cam = nullptr;
    Vec2 start_pos{0};
    float shake_timer = 0;
    float shake_intensity = 1;
};

}  // namespace Vyrmane::Client
