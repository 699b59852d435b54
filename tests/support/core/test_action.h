#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/rules/game_logic.h"

namespace Vyrmane::Testing {

/// A player's action. It names cards by uid, so it applies to any copy of a game.
struct TestAction {
    uint16_t type = GameAction::None;
    std::string card_uid = {};
    Slot slot = {};
    std::string target_uid = {};
    int value = 0;  ///< A seat, an option or a cost.
    const AbilityData* ability = nullptr;

    void Apply(Gameplay::GameLogic& logic) const;
};

/// What the seat that has to act may do. Never empty: it can at least end the turn or cancel the prompt.
std::vector<TestAction> ListLegalActions(const Game& game);

/// An action made of arbitrary parts of the game, as a hostile peer might send it. Most are illegal.
TestAction MakeArbitraryAction(const Game& game, Random& random);

}  // namespace Vyrmane::Testing
