#pragma once

#include <cstdint>
#include <vector>

#include "ai/action_finder.h"

namespace Vyrmane::AI {

/// Keeps a turn from going round in circles. A free ability that changes nothing ties with ending the turn,
/// and would win that tie every time; so an action that led back to its own position is not offered again.
class RepetitionGuard {
public:
    /// Records that the seat takes `action` in `position`.
    void Remember(const Game& position, const AIAction& action);
    /// Drops the actions that were already taken in this very position, in this turn.
    void RemoveRepeats(const Game& position, ActionList& actions) const;

private:
    struct Step {
        std::uint64_t position;
        AIAction action;
    };

    std::vector<Step> steps;
    int round = 0;
};

}  // namespace Vyrmane::AI
