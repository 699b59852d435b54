/*
 * Plays queued steps on one widget, with only the front step running. Update calls a step's begin
 * once, then its advance on each frame until the duration has passed; the next frame removes the
 * step and calls its callback. Moves and fades only append steps, so calls made in a row play in
 * that order. An empty queue or a lost target leaves the sequence idle.
 */
#include "battle/fx/anim_fx.h"

#include "platform/clock.h"

namespace Vyrmane::FX {
namespace {

constexpr float kShortestSeconds = 0.01F;

}  // namespace

void SequenceFX::Callback(float duration, std::function<void()> callback) {
    Append({.duration = duration, .callback = std::move(callback)});
}

void SequenceFX::Clear() {
    target = nullptr;
    sequence.clear();
    begun = false;
}

void SequenceFX::Update() {
    if (!target || sequence.empty())
        return;
    AnimAction& action = sequence.front();
    if (!std::exchange(begun, true)) {
        timer = 0;
        if (action.begin)
            action.begin();
    }
    if (timer < action.duration) {
        timer += Clock::DeltaTime();
        if (action.advance)
            action.advance(Clock::DeltaTime() / std::max(action.duration, kShortestSeconds));
        return;
    }
    // The callback may start the sequence afresh.
    const auto callback = std::move(action.callback);
    // Comes before the call: popping afterwards would remove the first step that the callback had
    // just queued on a cleared sequence.
    sequence.pop_front();
    begun = false;
    if (callback)
        callback();
}

// The start is read when the step begins, not when it is queued, so a chained move sets off from
// where the last one ended. Ten units in 2 s at 0.1 s a frame make a share of 0.05 and a step of
// 0.5.
void AnimFX::MoveTo(Vec2 position, float duration) {
    Append({.duration = duration,
            .begin = [this] { start_pos = current_pos = target->GetWorldPosition(); },
            .advance =
                [this, position](float share) {
                    current_pos =
                        MoveTowards(current_pos, position, glm::distance(start_pos, position) * share);
                    target->SetWorldPosition(current_pos);
                }});
}

void AnimFX::ScaleTo(float value, float duration) {
    Append({.duration = duration, .advance = [this, value](float share) {
                target->SetScale(Lerp(target->GetScale(), value, share));
            }});
}

void AnimMatFX::SetFloat(const std::string& name, float value, float duration) {
    Append({.duration = duration,
            .begin = [this, name] { start_val = current_val = target->Get(name.c_str(), 0.0F); },
            .advance =
                [this, name, value](float share) {
                    current_val = MoveTowards(current_val, value, std::abs(value - start_val) * share);
                    target->Set(name.c_str(), current_val);
                }});
}

}  // namespace Vyrmane::FX
