/*
 * Computes where a card of a fanned hand belongs, and eases a widget toward such a place frame by
 * frame. Bind must come first, as the other motion calls use its widget; after that Rest or Drag
 * runs once a frame, and both end in Follow. The lean carries over from one dragged frame to the
 * next, until Rest overwrites it with the resting angle.
 */
#include "battle/hand/card_motion.h"

#include "platform/clock.h"

namespace Vyrmane::Client {
namespace {

constexpr float kLeanDegreesPerWorldUnit = 90;

}  // namespace

CardFan CardFan::Authored(const View& view) {
    const CardFan usual;
    return {.card_spacing = view.Authored("card_spacing", usual.card_spacing),
            .card_angle = view.Authored("card_angle", usual.card_angle),
            .card_offset_y = view.Authored("card_offset_y", usual.card_offset_y),
            .roomy_count = view.Authored("roomy_count", usual.roomy_count)};
}

CardFan::Place CardFan::GetPlace(int index, int count) const {
    // With the usual values the first of five cards has steps -2.5: x -250, y -62.5 and angle 25.
    float steps = static_cast<float>(index) - static_cast<float>(count) / 2;
    if (roomy_count > 1 && count > roomy_count) {
        // The first card and the last stay where those of a hand of `roomy_count` are.
        const auto room = static_cast<float>(roomy_count);
        // For nine cards and room for five, steps run from -2.5 to 1.5 in halves. The condition
        // above keeps the divisor at 2 or more.
        steps = static_cast<float>(index) * (room - 1) / static_cast<float>(count - 1) - room / 2;
    }
    return {{steps * card_spacing, -steps * steps * card_offset_y}, -steps * card_angle};
}

void CardMotion::Bind(Widget& widget) {
    node = &widget;
    move_speed = widget.Get("move_speed", move_speed);
    move_rotate_speed = widget.Get("move_rotate_speed", move_rotate_speed);
    move_max_rotate = widget.Get("move_max_rotate", move_max_rotate);
    start_scale = widget.GetScale();
    prev_pos = widget.GetPosition();
}

void CardMotion::Rest(Vec2 position, float angle, float scale) {
    target_rotate = current_rotate = {0, 0, angle};
    Follow(position, scale);
}

void CardMotion::Drag(Vec2 position, float scale) {
    const float step = move_rotate_speed * Clock::DeltaTime();
    const Vec2 lean =
        (node->GetPosition() - prev_pos) / kCanvasUnitsPerWorldUnit * kLeanDegreesPerWorldUnit * step;
    // Each axis is clamped by itself, and the zero z straightens a card out of its fan angle.
    target_rotate =
        Vec3(glm::clamp(Vec2(target_rotate) + Vec2(lean.y, -lean.x), -move_max_rotate, move_max_rotate), 0);
    current_rotate = Lerp(current_rotate, target_rotate, step);
    Follow(position, scale);
}

void CardMotion::Follow(Vec2 position, float scale) {
    const float delta = Clock::DeltaTime();
    node->SetPosition(Lerp(node->GetPosition(), position, move_speed * delta));
    node->SetRotation(Lerp(node->GetRotation(), current_rotate, move_speed * delta));
    node->SetScale(Lerp(node->GetScale(), start_scale * scale, scale_speed * delta));
    // Without a speed factor this lags far behind the widget, so the lean outlasts the movement
    // briefly.
    prev_pos = Lerp(prev_pos, node->GetPosition(), delta);
}

}  // namespace Vyrmane::Client
