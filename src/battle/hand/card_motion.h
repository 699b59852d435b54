#pragma once

#include "display/view.h"

// How cards that are held in a hand rest and move.

namespace Vyrmane::Client {

/// The arc in which a hand is held.
struct CardFan {
    struct Place {
        Vec2 position{0};
        float angle = 0;
    };

    float card_spacing = 100;
    float card_angle = 10;
    float card_offset_y = 10;
    /// How many cards fit at full spacing; more close ranks. 0 for no limit.
    int roomy_count = 0;

    /// Reads the properties of the same names.
    static CardFan Authored(const View& view);

    /// The middle of the fan lies half a spacing left of the origin.
    Place GetPlace(int index, int count) const;
};

/// Eases a widget toward where it belongs, and leans it into its motion while it is dragged.
class CardMotion {
public:
    /// Reads `move_speed`, `move_rotate_speed` and `move_max_rotate`, and takes the present scale for 1.
    void Bind(Widget& widget);

    /// One frame of each kind. `scale` is relative.
    void Rest(Vec2 position, float angle, float scale = 1);
    void Drag(Vec2 position, float scale);

    float move_speed = 10;
    float scale_speed = 5;

private:
    void Follow(Vec2 position, float scale);

    Widget* node = nullptr;
    float move_rotate_speed = 4;
    float move_max_rotate = 10;  ///< Degrees.
    float start_scale = 1;
    Vec3 target_rotate{0};
    Vec3 current_rotate{0};
    Vec2 prev_pos{0};  ///< Trails the widget, so the gap between them tells its motion.
};

}  // namespace Vyrmane::Client
