/*
 * Each frame these components reposition the node they sit on: one pins it to its target, the
 * other steps toward its target until it is close, then plays an effect and a sound and destroys
 * itself. A projectile needs both source and target before its first Update, since losing or
 * lacking either ends the flight at once.
 */
#include "battle/fx/moving_fx.h"

#include <glm/trigonometric.hpp>

#include "audio/audio_tool.h"
#include "battle/board/board_card.h"
#include "battle/board/board_slot_player.h"
#include "battle/fx/fx_tool.h"
#include "battle/overlay/player_ui.h"
#include "platform/clock.h"

namespace Vyrmane::FX {
namespace {

// World units.
constexpr float kUsualFlight = 8;
// Within the last unit each step is only a share of the remaining distance, so the exact aim may
// never be reached and the hit needs some reach.
constexpr float kHitDistance = 0.2F;

}  // namespace

VYR_BEHAVIOUR(Projectile);

void SnapFX::LateUpdate() {
    if (target)
        Node().SetWorldPosition(target->GetWorldPosition() + offset);
    else
        GetObject().Destroy();
}

void Projectile::Awake() {
    speed = Authored("speed", speed);
    duration = Authored("duration", duration);
}

void Projectile::SetSource(Widget& widget, Vec2 offset) {
    source = &widget;
    Node().SetWorldPosition(widget.GetWorldPosition() + offset);
}

void Projectile::SetTarget(Widget& widget, Vec2 offset) {
    target = &widget;
    target_offset = offset;
}

void Projectile::DelayDamage() const {
    if (!target)
        return;
    // Assumes a flight of 8 units whatever the real distance: at speed 10 the damage shows after
    // 0.8 seconds.
    const float seconds = kUsualFlight / speed;
    if (auto* card = target->GetObject().Find<Client::BoardCard>())
        card->DelayDamage(damage, seconds);
    const auto* zone = target->GetObject().Find<Client::BoardSlotPlayer>();
    if (UI::PlayerUI* panel = zone ? UI::PlayerUI::Get(zone->IsOpponent()) : nullptr)
        panel->DelayDamage(damage, seconds);
}

void Projectile::Update() {
    timer += Clock::DeltaTime();
    if (!source || !target || timer > duration) {
        GetObject().Destroy();
        return;
    }
    const Vec2 position = Node().GetWorldPosition();
    const Vec2 aim = target->GetWorldPosition() + target_offset;
    const Vec2 way = aim - position;
    const float distance = glm::length(way);
    if (distance < kHitDistance) {
        FXTool::DoFX(Authored("explode_fx", ""), target->GetWorldPosition());
        AudioTool::Get().PlaySFX("fx", Authored("explode_audio", ""));
        GetObject().Destroy();
        return;
    }
    // It slows down within the last unit, and a long frame does not carry it past its target.
    Node().SetWorldPosition(
        MoveTowards(position, aim, std::min(distance, 1.0F) * speed * Clock::DeltaTime()));
    // An angle of 0 points up: flying right, way (1, 0) gives atan2(-1, 0), or -90 degrees.
    Node().SetAngle(glm::degrees(std::atan2(-way.x, way.y)));
}

}  // namespace Vyrmane::FX
