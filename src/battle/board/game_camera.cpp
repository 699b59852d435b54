/*
 * Keeps the scene's camera at the focus it had on waking, and adds a swinging offset to that focus
 * while a shake's timer runs.
 */
#include "battle/board/game_camera.h"

#include <numbers>

#include "display/screen.h"
#include "platform/clock.h"

namespace Vyrmane::Client {
namespace {

constexpr Vec2 kShakeReach{0.02F, 0.01F};  // world units
constexpr Vec2 kShakeRate{16, 12};         // half swings a second

}  // namespace

VYR_BEHAVIOUR(GameCamera);

Camera* GameCamera::GetCamera() {
    return Get() ? Get()->cam : nullptr;
}

Vec2 GameCamera::MouseToPercent(Vec2 screen) {
    return screen / glm::max(Screen::GetSize(), Vec2(1));
}

void GameCamera::Awake() {
    cam = Require<Camera>();
    start_pos = cam->GetFocus();
}

void GameCamera::Shake(float intensity, float duration) {
    shake_intensity = intensity;
    shake_timer = duration;
}

void GameCamera::Update() {
    Vec2 shake_vector(0);
    if (shake_timer > 0) {
        shake_timer -= Clock::DeltaTime();
        // The timer runs down, so the swing plays backwards. With 0.25 s left, x has a phase of 4
        // pi and stands at its full 0.02 units, before the intensity is applied.
        const Vec2 phase = kShakeRate * shake_timer * std::numbers::pi_v<float>;
        shake_vector = kShakeReach * Vec2(std::cos(phase.x), std::sin(phase.y));
    }
    cam->SetFocus(start_pos + shake_vector * shake_intensity);
}

}  // namespace Vyrmane::Client
