#pragma once

#include <string>

#include "display/view.h"

// Effects that travel. Offsets are in world units.

namespace Vyrmane::FX {

/// Keeps an effect on a moving object, and ends it with that object.
class SnapFX : public View {
public:
    Handle<Widget> target;
    Vec2 offset{0};

protected:
    void LateUpdate() override;
};

/// Flies to its target, its top foremost, and bursts there.
class Projectile : public View {
public:
    /// Also puts it there.
    void SetSource(Widget& widget, Vec2 offset = Vec2(0));
    void SetTarget(Widget& widget, Vec2 offset = Vec2(0));
    /// Has the target show its old health for about as long as the flight takes.
    void DelayDamage() const;

    int damage = 0;
    float speed = 10;    ///< World units a second.
    float duration = 4;  ///< It is given up after this many seconds.

protected:
    void Awake() override;
    void Update() override;

private:
    Handle<Widget> source;
    Handle<Widget> target;
    Vec2 target_offset{0};
    float timer = 0;
};

}  // namespace Vyrmane::FX
