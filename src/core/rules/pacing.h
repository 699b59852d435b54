#pragma once

/// How long the live engine pauses after each kind of step, so that the players can watch it.
namespace Vyrmane::Gameplay::Pacing {

constexpr float kTurnStepSeconds = 0.2F;
constexpr float kMoveSeconds = 0.2F;
constexpr float kPlaySeconds = 0.3F;
constexpr float kAttackStartSeconds = 0.3F;
constexpr float kAttackHitSeconds = 0.2F;
constexpr float kAbilitySeconds = 0.5F;
constexpr float kSecretSeconds = 0.5F;
constexpr float kRollSeconds = 1.0F;

}  // namespace Vyrmane::Gameplay::Pacing
