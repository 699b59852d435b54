#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "ai/action_finder.h"
#include "ai/ai_heuristic.h"
#include "ai/node_state.h"
#include "ai/repetition_guard.h"
#include "core/rules/game_logic.h"
#include "tools/pool.h"

namespace Vyrmane::AI {

/// Chooses a seat's next action by an alpha-beta search over private copies of the game. It sees everything,
/// hands and deck order included, but rolls its own dice.
///
/// One thread owns it. While `IsRunning` holds, the worker has everything to itself: the owner may only ask
/// `IsRunning`, `Wait` or `Stop`, and is free to change the game that it handed in. Once the pools are warm,
/// a search allocates only for the cards that effects create.
class AILogic {
public:
    /// How far one turn of a line is explored.
    struct Breadth {
        int actions_per_turn;
        int nodes_per_action;
    };

    static constexpr int kDepth = 3;      ///< Turn ends after which a line is valued.
    static constexpr int kWideDepth = 1;  ///< Turns that get the wide limits.
    static constexpr Breadth kWide = {.actions_per_turn = 3, .nodes_per_action = 7};
    static constexpr Breadth kNarrow = {.actions_per_turn = 2, .nodes_per_action = 4};

    static std::unique_ptr<AILogic> Create(int player_id, int level);
    AILogic(int player_id, int level) : ai_player_id(player_id), heuristic(player_id, level) {}
    ~AILogic() { Stop(); }

    /// Makes the later searches repeatable.
    void Seed(std::uint64_t seed) { seeds.Seed(seed); }

    /// Copies the game and searches it on a worker thread. Does nothing while a search runs.
    void RunAI(const Game& game);
    /// The same on the calling thread. Returns the best action.
    const AIAction* Search(const Game& game);
    bool IsRunning() const { return running; }
    /// Blocks until the search is over.
    void Wait();
    /// Ends the search, which then has no best action, and waits for the worker.
    void Stop();
    /// Gives the tree back to the pools.
    void ClearMemory();

    /// Says that the seat is taking the best action, so that it is not chosen again if it changes nothing.
    void CommitBestAction();

    // The result. It is good until the next search or `ClearMemory`.
    bool IsBestFound() const { return best_move != nullptr; }
    const NodeState* GetBest() const { return best_move; }
    const NodeState* GetFirst() const { return first_node; }
    const AIAction* GetBestAction() const { return best_move ? &best_move->last_action : nullptr; }
    int GetNbNodesCalculated() const { return nb_calculated; }
    int GetDepthReached() const { return reached_depth; }
    /// The predicted line of play from a node, for the log.
    std::string GetNodePath(const NodeState* node) const;
    std::string GetNodePath() const { return GetNodePath(first_node); }

private:
    void Prepare(const Game& game);
    void Execute();
    NodeState& CreateNode(NodeState* parent, const AIAction& action, int player_id);
    void CalculateNode(const Game& game, NodeState& node);
    void CalculateChildNode(const Game& game, NodeState& parent, const AIAction& action);
    void DoAIAction(Game& copy, const AIAction& action, int actor);
    void ListCandidates(const Game& game, const NodeState& node, ActionList& list);
    /// Keeps the few best of the actions that may come next, best first.
    void FilterActions(const Game& game, const NodeState& node, ActionList& list) const;

    const int ai_player_id;
    AIHeuristic heuristic;
    ActionFinder finder;
    RepetitionGuard repetitions;
    Gameplay::GameLogic game_logic{/*is_ai=*/true};
    Game original_data;
    Random seeds;

    NodeState* first_node = nullptr;
    NodeState* best_move = nullptr;
    int nb_calculated = 0;
    int reached_depth = 0;

    Pool<NodeState> node_pool;
    Pool<Game> data_pool;
    Pool<ActionList> list_pool;

    std::atomic<bool> running = false;
    std::atomic<bool> stop_requested = false;
    std::thread ai_thread;
};

}  // namespace Vyrmane::AI
