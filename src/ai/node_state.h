#pragma once

#include <limits>
#include <vector>

#include "ai/ai_action.h"

namespace Vyrmane::AI {

/// One position of the search tree. The position itself is not kept, only how it was reached and valued.
struct NodeState {
    int tdepth = 0;    ///< Turn ends since the root.
    int taction = 0;   ///< Actions taken in this turn of the line.
    int sort_min = 0;  ///< The smallest sort key that this turn still allows.
    int hvalue = 0;    ///< What the position is worth to the AI.
    int alpha = std::numeric_limits<int>::min();
    int beta = std::numeric_limits<int>::max();
    AIAction last_action;    ///< `AIAction::None` at the root.
    int current_player = 0;  ///< The seat that took `last_action`.
    NodeState* parent = nullptr;
    NodeState* best_child = nullptr;
    std::vector<NodeState*> childs;  ///< In the order in which they were tried.

    void Clear() {
        last_action.Clear();
        parent = best_child = nullptr;
        childs.clear();
    }
};

}  // namespace Vyrmane::AI
