#pragma once

#include <cstdint>

#include "ai/node_state.h"
#include "core/state/game.h"
#include "platform/random.h"

namespace Vyrmane::AI {

/// The search's judgement: what a position is worth, which actions deserve a look, and in which order a turn
/// takes them. It never allocates.
class AIHeuristic {
public:
    AIHeuristic(int player_id, int level)
        : ai_player_id(player_id), heuristic_modifier(GetHeuristicModifier(level)) {}

    void Seed(std::uint64_t seed) { random_gen.Seed(seed); }

    /// The amplitude of the noise that makes a low level misjudge positions.
    static int GetHeuristicModifier(int level);

    /// The position from the AI's seat: higher is better. A win is worth more the sooner it comes.
    int CalculateHeuristic(const Game& game, const NodeState& node);
    /// The same from the seat `own`. A missing seat is worth nothing.
    int CalculateHeuristic(const Game& game, const NodeState& node, const Player* own,
                           const Player* opponent);
    /// The highest scores are explored, and those below 0 never.
    int CalculateActionScore(const Game& game, const AIAction& action) const;
    /// A line takes the actions of one turn by rising key, so that it does not try every permutation of the
    /// same few. An action with the key 0 may come at any time.
    static int CalculateActionSort(const Game& game, const AIAction& action);
    /// Whether the node's line decides the game, for either side.
    static bool IsWin(const NodeState& node);

private:
    int ScorePlayCard(const Game& game, const AIAction& action) const;

    int ai_player_id;
    int heuristic_modifier;
    Random random_gen;
};

}  // namespace Vyrmane::AI
