#pragma once

#include "display/view.h"

namespace Vyrmane {

/// Keeps its camera's picture between 16:10 and 16:9, with bars on screens of other shapes.
class CameraResize : public View {
public:
    static float GetAspectRatio();
    /// 0 at 16:10 or narrower, 1 at 16:9 or wider.
    static float GetAspectValue();

    static constexpr float GetAspectMin() { return 16.0F / 10; }
    static constexpr float GetAspectMax() { return 16.0F / 9; }
    static constexpr float GetCamSizeMin() { return 4.5F; }
    static constexpr float GetCamSizeMax() { return 5; }

protected:
    void Start() override;
    void Update() override;

private:
    Camera* cam = nullptr;
    Vec2 fitted_size{0};
};

}  // namespace Vyrmane
