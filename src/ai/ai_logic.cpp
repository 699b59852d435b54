/*
 * Runs a depth-first alpha-beta search in which an edge is one action, not one turn. `Prepare`
 * clears the old tree and clones the game, then `Execute` seeds the generators and descends from
 * the root: `ListCandidates` chooses the actions, `CalculateChildNode` applies one to a pooled
 * copy and recurses, and `BackUp` carries the value up. Nodes live until `ClearMemory`, because
 * the result and the predicted line point into them, whereas copies and lists go back to their
 * pools as the recursion returns.
 */
#include "ai/ai_logic.h"

#include <chrono>
#include <utility>

#include "platform/log.h"
#include "tools/game_tool.h"

namespace Vyrmane::AI {
namespace {

AILogic::Breadth GetBreadth(const NodeState& node) {
    return node.tdepth < AILogic::kWideDepth ? AILogic::kWide : AILogic::kNarrow;
}

bool IsAttack(const AIAction& action) {
    return action.type == GameAction::Attack || action.type == GameAction::AttackPlayer;
}

/// Makes `child` the parent's best when it beats the best so far. Ties keep the earlier one.
void BackUp(NodeState& parent, NodeState& child, bool maximise) {
    const bool is_better = maximise ? child.hvalue > parent.hvalue : child.hvalue < parent.hvalue;
    // The parent's own value means nothing until it has a child, so the first one is taken
    // whatever it is worth.
    if (parent.best_child && !is_better) {
        return;
    }
    parent.best_child = &child;
    parent.hvalue = child.hvalue;
    if (maximise) {
        // `CreateNode` copies the window, so only siblings created later search with the tighter
        // bound.
        parent.alpha = std::max(parent.alpha, child.hvalue);
    } else {
        parent.beta = std::min(parent.beta, child.hvalue);
    }
}

}  // namespace

std::unique_ptr<AILogic> AILogic::Create(int player_id, int level) {
    return std::make_unique<AILogic>(player_id, level);
}

void AILogic::RunAI(const Game& game) {
    if (running) {
        return;
    }
    // Also joins a worker that has finished, without which assigning to `ai_thread` would
    // terminate the program. The clone is taken here, on the owner's thread, so that the game may
    // change once this returns.
    Prepare(game);
    // Set before the thread starts; a short search could otherwise finish first and leave the flag
    // stuck on true.
    running = true;
    ai_thread = std::thread([this] {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        Execute();
        Log::Info("AI: Time {}ms Depth {} Nodes {}",
                  duration_cast<milliseconds>(steady_clock::now() - start).count(), reached_depth,
                  nb_calculated);
        running = false;
    });
}

const AIAction* AILogic::Search(const Game& game) {
    Prepare(game);
    Execute();
    return GetBestAction();
}

void AILogic::Wait() {
    if (ai_thread.joinable()) {
        ai_thread.join();
    }
}

void AILogic::Stop() {
    stop_requested = true;
    Wait();
    // Reset only after the join, so that the worker sees the request and the next search does not.
    // `best_move` is also cleared after it, since a worker that is cut short still assigns it.
    stop_requested = false;
    best_move = nullptr;
}

void AILogic::ClearMemory() {
    Stop();
    first_node = nullptr;
    node_pool.DisposeAll();
}

void AILogic::CommitBestAction() {
    if (best_move) {
        repetitions.Remember(original_data, best_move->last_action);
    }
}

std::string AILogic::GetNodePath(const NodeState* node) const {
    std::string path = node ? fmt::format("Prediction: HValue: {}\n", node->hvalue) : "";
    for (; node; node = node->best_child) {
        if (node->parent) {
            path += fmt::format("Player {}: {}\n", node->current_player,
                                node->last_action.GetText(original_data));
        }
    }
    return path;
}

void AILogic::Prepare(const Game& game) {
    ClearMemory();
    Game::Clone(game, original_data);
    nb_calculated = reached_depth = 0;
}

void AILogic::Execute() {
    heuristic.Seed(seeds.NextUInt64());
    finder.Seed(seeds.NextUInt64());
    game_logic.GetRandom().Seed(seeds.NextUInt64());
    // Effects also draw from the thread's generator, which a live match on this thread may be relying on.
    const Random callers_random = std::exchange(GameTool::GetRandom(), Random(seeds.NextUInt64()));

    first_node = &CreateNode(nullptr, AIAction::None, ai_player_id);
    CalculateNode(original_data, *first_node);
    best_move = first_node->best_child;

    GameTool::GetRandom() = callers_random;
}

NodeState& AILogic::CreateNode(NodeState* parent, const AIAction& action, int player_id) {
    static const NodeState kAboveRoot;
    const NodeState& above = parent ? *parent : kAboveRoot;
    const bool ends_turn = action.type == GameAction::EndTurn;

    NodeState& node = *node_pool.Create();
    node.Clear();
    node.childs.reserve(kWide.nodes_per_action);  // A pooled node may serve anywhere in the next tree.
    node.parent = parent;
    node.last_action = action;
    node.current_player = player_id;
    // From the root at turn 0, action 0, a card play leads to turn 0, action 1, and ending the
    // turn there leads to turn 1, action 0.
    node.tdepth = above.tdepth + (ends_turn ? 1 : 0);
    node.taction = parent && !ends_turn ? above.taction + 1 : 0;
    node.sort_min = action.sort;
    node.alpha = above.alpha;
    node.beta = above.beta;
    if (parent) {
        parent->childs.push_back(&node);
    }
    return node;
}

void AILogic::CalculateNode(const Game& game, NodeState& node) {
    if (!game.HasEnded() && node.tdepth < kDepth) {
        ActionList& candidates = *list_pool.Create();
        ListCandidates(game, node, candidates);
        for (const AIAction& action : candidates) {
            // Once the window has closed, a choice higher up already rules this node out, and the
            // remaining actions cannot change the result.
            if (node.alpha >= node.beta || stop_requested) {
                break;
            }
            CalculateChildNode(game, node, action);
        }
        list_pool.Dispose(&candidates);
    }
    if (!node.best_child) {
        node.hvalue = heuristic.CalculateHeuristic(game, node);
    }
}

void AILogic::CalculateChildNode(const Game& game, NodeState& parent, const AIAction& action) {
    const int actor = GetActingSeat(game);
    // Siblings start from the same position, so the action goes to a copy. It is returned only
    // after the recursion, which reads it.
    Game& copy = *data_pool.Create();
    Game::Clone(game, copy);
    DoAIAction(copy, action, actor);

    NodeState& child = CreateNode(&parent, action, actor);
    CalculateNode(copy, child);
    BackUp(parent, child, /*maximise=*/actor == ai_player_id);

    ++nb_calculated;
    reached_depth = std::max(reached_depth, child.tdepth);
    data_pool.Dispose(&copy);
}

void AILogic::DoAIAction(Game& copy, const AIAction& action, int actor) {
    game_logic.ClearResolve();  // A pooled copy may be the very game that the engine was last on.
    game_logic.SetData(&copy);
    action.Apply(game_logic, actor);
}

void AILogic::ListCandidates(const Game& game, const NodeState& node, ActionList& list) {
    const bool is_root = node.parent == nullptr;
    list.clear();
    // After 3 actions in a wide turn, or 2 in a narrow one, only the end of the turn is left. With
    // a prompt open even that is missing, and the position is valued as it stands.
    if (node.taction < GetBreadth(node).actions_per_turn) {
        finder.AddActions(game, list);
    }
    if (is_root) {
        repetitions.RemoveRepeats(game, list);
    }
    if (game.selector == SelectorType::None && std::ranges::none_of(list, IsAttack)) {
        list.push_back({.type = GameAction::EndTurn});
    }
    FilterActions(game, node, list);
    if (is_root && list.empty()) {  // The only attacks score below 0, and the seat still has to do something.
        list.push_back({.type = GameAction::EndTurn});
    }
}

void AILogic::FilterActions(const Game& game, const NodeState& node, ActionList& list) const {
    constexpr int kOutOfOrderScore = -1;
    for (AIAction& action : list) {
        action.sort = AIHeuristic::CalculateActionSort(game, action);
        // A spell cannot follow an attack within a turn, as its stage gives it a lower key. An
        // equal key passes.
        const bool is_in_order = action.sort == 0 || action.sort >= node.sort_min;
        action.score = is_in_order ? heuristic.CalculateActionScore(game, action) : kOutOfOrderScore;
    }
    std::erase_if(list, [](const AIAction& action) { return action.score < 0; });

    // A selection sort of the few that are kept: it is stable, and unlike std::stable_sort does not allocate.
    const auto kept_end =
        list.begin() + std::min<ptrdiff_t>(std::ssize(list), GetBreadth(node).nodes_per_action);
    for (auto place = list.begin(); place != kept_end; ++place) {
        // `max_element` returns the first of equal maxima, and the rotation shifts those before it
        // by one place: 100, 300, 200 becomes 300, 100, 200.
        const auto best = std::ranges::max_element(place, list.end(), {}, &AIAction::score);
        std::rotate(place, best, best + 1);
    }
    list.erase(kept_end, list.end());
}

}  // namespace Vyrmane::AI
