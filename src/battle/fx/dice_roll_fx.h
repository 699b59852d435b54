#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "display/view.h"

namespace Vyrmane::FX {

/// A die that tumbles, turns the rolled face to the viewer and goes. The children of its node "dice" are the
/// faces, in order; it tells each where it lies by the properties of `DiceRoll.qml`.
class DiceRollFX : public View {
public:
    int value = 0;  ///< Any but 1 to 6 leaves the die as it falls.

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Tumble(float delta);
    void Draw() const;

    std::vector<Widget*> faces;
    float roll_speed = 20;
    float roll_duration = 1;
    glm::quat rotation{1, 0, 0, 0};
    Vec3 spin{0};
    float timer = 0;
    bool ended = false;
};

}  // namespace Vyrmane::FX
