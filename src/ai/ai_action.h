#pragma once

#include <cstdint>
#include <string>

#include "core/state/card.h"
#include "core/state/game_action.h"
#include "core/state/slot.h"

namespace Vyrmane::AI {

/// One thing that a seat can do. It names cards by uid, so it means the same in every copy of a game.
struct AIAction {
    static const AIAction None;

    uint16_t type = GameAction::None;
    std::string card_uid = {};
    std::string target_uid = {};
    int target_player_id = -1;
    AbilityId ability_id = {};
    Slot slot = Slot::None;
    int value = -1;  ///< An option or a cost.
    int score = 0;   ///< How promising it looks; see `AIHeuristic::CalculateActionScore`.
    int sort = 0;    ///< Its place in a turn; see `AIHeuristic::CalculateActionSort`.

    bool operator==(const AIAction&) const = default;

    void Clear() { *this = None; }
    /// Has the engine carry it out for the seat `actor`. What the rules refuse changes nothing.
    void Apply(Gameplay::GameLogic& logic, int actor) const;
    /// For the log.
    std::string GetText(const Game& game) const;
};

}  // namespace Vyrmane::AI
