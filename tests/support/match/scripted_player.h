#pragma once

#include <cstdint>

#include "platform/behaviour.h"
#include "platform/random.h"
#include "support/core/test_action.h"

namespace Vyrmane::Testing {

/// A legal action that moves the match toward its end: it does something while it can, and strikes the player
/// first.
TestAction ChooseEagerAction(const Game& game, Random& random);

/// Plays the seat of the scene's `GameClient` through its commands, one action every `pause_seconds`.
class ScriptedPlayer : public Behaviour {
public:
    explicit ScriptedPlayer(float pause_seconds, std::uint64_t seed = 1)
        : pause_seconds(pause_seconds), random(seed) {}

private:
    void Update() override;

    float pause_seconds;
    float waited = 0;
    int turn = -1;
    int actions_this_turn = 0;
    Random random;
};

/// Registers a "Game" scene with everything but views, and a "Menu" scene with the matchmaking client.
void RegisterWindowlessScenes();

}  // namespace Vyrmane::Testing
