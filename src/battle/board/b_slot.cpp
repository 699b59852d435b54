/*
 * Fades a slot's glow in while the slot is a target and out otherwise, and finds slots by game
 * slot or by point.
 */
#include "battle/board/b_slot.h"

#include "battle/board/match_state.h"
#include "battle/board/nearest.h"
#include "platform/clock.h"

namespace Vyrmane::Client {
namespace {

constexpr float kFadeSpeed = 2;  // opacity a second

}  // namespace

BSlot* BSlot::Get(Slot slot) {
    return FindFirst([slot](const BSlot& each) { return each.HasSlot(slot); });
}

BSlot* BSlot::GetNearest(Vec2 point) {
    return FindNearest<BSlot>(point, kAnyDistance,
                              [point](const BSlot& slot) { return slot.IsInside(point); });
}

void BSlot::Awake() {
    bounds = Node().GetWorldBounds();
    render = Require("glow");
    // The opacity found here becomes the lit level, so it is read before the glow is hidden.
    start_alpha = render->GetOpacity();
    render->SetOpacity(0);
}

void BSlot::Update() {
    // While no game is ready, lit keeps its last value and the fade below still runs to its end.
    if (const Game* game = ReadyGame())
        lit = IsTarget(*game);
    render->SetOpacity(
        MoveTowards(render->GetOpacity(), lit ? start_alpha : 0, kFadeSpeed * Clock::DeltaTime()));
}

Card* BSlot::GetSlotCard(Vec2 point) const {
    const Game* game = KnownGame();
    return game ? game->GetSlotCard(GetSlot(point)) : nullptr;
}

}  // namespace Vyrmane::Client
