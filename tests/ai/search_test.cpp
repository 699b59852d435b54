#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "ai/ai_logic.h"
#include "support/ai/ai_match.h"
#include "support/core/test_action.h"
#include "support/platform/test_app.h"

namespace Vyrmane::AI {
namespace {

using namespace Testing;

void ForEachNode(const NodeState& node, const std::function<void(const NodeState&)>& visit) {
    visit(node);
    for (const NodeState* child : node.childs) {
        ForEachNode(*child, visit);
    }
}

class Search : public testing::Test, public TestMatch {
protected:
    Search() {
        LoadFixtureContent();
        StartEmpty();
        ai.Seed(1);
    }

    /// Without a deck, a spell that is played is the next card drawn.
    void FillDeck() {
        for (int count = 0; count < 6; ++count) {
            PutInDeck("wall");
        }
    }
    AIAction Best() { return *ai.Search(game); }

    /// The AI, at 2 hp, holds a bolt that kills either of two enemies: `threat`, which can strike back, or a
    /// paralysed giant that is worth more. Gives the giant.
    Card* FaceAThreatAndAPrize(const Card*& threat, std::string_view threat_id) {
        threat = PutOnBoard(threat_id, {1, 1, 1});
        Card* prize = PutOnBoard("giant", {2, 1, 1});
        prize->damage = 12;
        prize->AddStatus(StatusType::Paralysed, 0, 0);
        Put("bolt", 0);
        FillDeck();
        Seat(0).hp = 2;
        return prize;
    }
    /// The root's candidates, in the order in which they were tried.
    std::vector<std::string> Candidates() {
        ai.Search(game);
        std::vector<std::string> texts;
        for (const NodeState* child : ai.GetFirst()->childs) {
            texts.push_back(child->last_action.GetText(game));
        }
        return texts;
    }

    TestApp app;
    AILogic ai{0, 10};
};

TEST_F(Search, TakesALethalAttackAndLeavesTheGameAlone) {
    PutOnBoard("knight", {1, 1, 0});
    PutOnBoard("wall", {1, 1, 1})->hp = 1;
    Seat(1).hp = 3;
    const Bytes before = game.Encode();

    EXPECT_EQ(Best().type, GameAction::AttackPlayer);
    EXPECT_TRUE(AIHeuristic::IsWin(*ai.GetBest()));
    EXPECT_TRUE(ai.GetBest()->childs.empty());
    EXPECT_EQ(ai.GetNodePath(),
              fmt::format("Prediction: HValue: {}\nPlayer 0: {} card knight\n", ai.GetBest()->hvalue,
                          GameAction::GetString(GameAction::AttackPlayer)));
    EXPECT_EQ(game.Encode(), before);
}

TEST_F(Search, ClearsTheGuardWithASpellToReachThePlayer) {
    PutOnBoard("giant", {1, 1, 0});
    const Card* guard = PutOnBoard("soldier", {1, 1, 1});
    Put("bolt", 0);
    Seat(1).hp = 6;

    const AIAction best = Best();
    EXPECT_EQ(best.type, GameAction::PlayCard);
    EXPECT_EQ(best.target_uid, guard->uid);
}

TEST_F(Search, SeesTheOpponentsLethalReplyComing) {
    // Only the soldier can strike back.
    const Card* threat = nullptr;
    FaceAThreatAndAPrize(threat, "soldier");
    EXPECT_EQ(Best().target_uid, threat->uid);
}

TEST_F(Search, TakesTheOpponentsWorstReplyThoughItIsNotItsBestScored) {
    // Left alive, the archer's plain attack on the AI's seat scores above its shot, but only the shot kills.
    // So the reply that decides is one that the opponent tries after others.
    const Card* threat = nullptr;
    const Card* prize = FaceAThreatAndAPrize(threat, "archer");
    EXPECT_EQ(Best().target_uid, threat->uid);

    // The tree shows why: after the giant is killed, the shot is a later reply than the attack.
    const auto child_where = [](const NodeState& node, auto is_wanted) -> const NodeState& {
        const auto found = std::ranges::find_if(node.childs, is_wanted);
        EXPECT_NE(found, node.childs.end());
        return found == node.childs.end() ? node : **found;
    };
    const NodeState& greedy = child_where(
        *ai.GetFirst(), [&](const NodeState* node) { return node->last_action.target_uid == prize->uid; });
    const NodeState& reply = child_where(
        greedy, [](const NodeState* node) { return node->last_action.type == GameAction::EndTurn; });
    ASSERT_GE(reply.childs.size(), 2U);
    const AIAction& first_reply = reply.childs.front()->last_action;
    EXPECT_EQ(first_reply.type, GameAction::AttackPlayer);
    EXPECT_GT(first_reply.score, reply.best_child->last_action.score);
    EXPECT_EQ(reply.best_child->last_action.type, GameAction::CastAbility);
    EXPECT_TRUE(AIHeuristic::IsWin(reply));
    EXPECT_LT(reply.hvalue, 0);
}

TEST_F(Search, HealsOnlyTheBadlyHurt) {
    LoadShippedContent();
    Card* patient = PutOnBoard("kuafu", {1, 1, 0});
    patient->AsCharacter()->attack_count = 0;
    PutOnBoard("kuafu", {2, 1, 0})->AsCharacter()->attack_count = 0;
    Put("nvwashi", 0);

    patient->damage = 2;
    EXPECT_EQ(Best().type, GameAction::EndTurn);
    patient->damage = patient->hp - 1;
    EXPECT_EQ(Best().target_uid, patient->uid);
}

TEST_F(Search, AnswersATargetPrompt) {
    PutOnBoard("soldier", {1, 1, 0});
    PutOnBoard("giant", {1, 1, 1});
    Seat(1).hp = 2;
    logic.PlayCard(Put("snipe", 0), Slot::None);

    const AIAction best = Best();
    EXPECT_EQ(best.type, GameAction::SelectPlayer);
    EXPECT_EQ(best.target_player_id, 1);
}

TEST_F(Search, AnswersACardPrompt) {
    PutInDeck("wall");
    const Card* winner = PutInDeck("bolt");
    PutInDeck("sword");
    Seat(1).hp = 3;
    logic.PlayCard(Put("scry", 0), Slot::None);
    EXPECT_EQ(Best().target_uid, winner->uid);
}

TEST_F(Search, AnswersAChoicePrompt) {
    FillDeck();  // Two guards beat drawing two of these.
    logic.PlayCard(Put("fork", 0), Slot::None);
    const AIAction best = Best();
    EXPECT_EQ(best.type, GameAction::SelectChoice);
    EXPECT_EQ(best.value, 1);
}

TEST_F(Search, AnswersItsOwnPromptInItsOwnInterestDuringTheOpponentsTurn) {
    game.current_player = 1;
    Seat(0).hp = Seat(1).hp = 1;
    logic.DiscardCard(PutOnBoard("mourner", {1, 1, 0}));
    logic.GetResolveQueue().ResolveAll();
    ASSERT_TRUE(game.IsPlayerSelectorTurn(&Seat(0)));
    EXPECT_EQ(Best().target_player_id, 1);
}

TEST_F(Search, CancelsAPromptThatHasNoAnswer) {
    logic.PlayCard(Put("scry", 0), Slot::None);
    EXPECT_EQ(Candidates(), std::vector{GameAction::GetString(GameAction::CancelSelect)});
}

TEST_F(Search, AlwaysFindsSomethingToDo) {
    const std::vector end_turn = {GameAction::GetString(GameAction::EndTurn)};
    Card* soldier = PutOnBoard("soldier", {1, 1, 0});
    Seat(1).hp = Seat(1).hp_max = 500;  // So far from lethal that the only attack scores below 0.
    EXPECT_EQ(Candidates(), end_turn);

    logic.GoToSelectTarget(AbilityData::Get("shoot"), soldier);
    game.selector_caster_uid = "gone";
    EXPECT_EQ(Best().type, GameAction::CancelSelect);
}

TEST_F(Search, PutsSturdyCharactersInFrontWhileThereIsRoom) {
    Card* giant = Put("giant", 0, &Player::cards_character);
    giant->hp = 13;
    EXPECT_EQ(Best().slot.y, 2);
    giant->hp = 14;
    EXPECT_EQ(Best().slot.y, 1);
    for (int x = Slot::x_min; x <= Slot::x_max; ++x) {
        PutOnBoard("wall", {x, 1, 0});
    }
    EXPECT_EQ(Best().slot.y, 2);
}

TEST_F(Search, ValuesALineWithNoCandidateLikeALeaf) {
    // After a board card the attack is out of order, yet while it is possible the turn may not end.
    PutOnBoard("knight", {1, 1, 0});
    Put("wall", 0);
    ai.Search(game);
    const NodeState& dead_end = *ai.GetFirst()->childs.back();
    ASSERT_EQ(dead_end.last_action.type, GameAction::PlayCard);
    ASSERT_TRUE(dead_end.childs.empty());

    dead_end.last_action.Apply(logic, 0);
    EXPECT_EQ(dead_end.hvalue, AIHeuristic(0, 10).CalculateHeuristic(game, dead_end));
}

TEST_F(Search, KeepsTheFirstOfTwoEqualActions) {
    const Card* first = Put("trap", 0);
    Put("trap", 0);
    Seat(0).mana = Seat(0).mana_max = 1;
    EXPECT_EQ(Best().card_uid, first->uid);
}

TEST_F(Search, StaysWithinItsLimitsAndTriesTheBestScoresFirst) {
    const auto position = MakeMidGame();
    AILogic search(position->current_player, 10);
    search.Seed(1);
    search.Search(*position);

    int nodes = 0;
    ForEachNode(*search.GetFirst(), [&](const NodeState& node) {
        ++nodes;
        EXPECT_LE(node.childs.size(), node.tdepth == 0 ? 7U : node.tdepth < 3 ? 4U : 0U);
        EXPECT_LE(node.taction, node.tdepth == 0 ? 3 : 2);
        int previous_score = INT_MAX;
        for (const NodeState* child : node.childs) {
            const AIAction& action = child->last_action;
            EXPECT_TRUE(action.sort == 0 || action.sort >= node.last_action.sort);
            EXPECT_TRUE(action.score >= 0 && action.score <= previous_score);
            previous_score = action.score;
        }
    });
    EXPECT_EQ(search.GetFirst()->childs.size(), 7U);
    EXPECT_EQ(search.GetNbNodesCalculated(), nodes - 1);
    EXPECT_EQ(search.GetDepthReached(), 3);
}

// Under ThreadSanitizer this also shows that the worker shares nothing mutable with the live match.
TEST_F(Search, TheWorkerDecidesOnItsCopyWhileTheLiveMatchMovesOn) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Game::Clone(*MakeMidGame(seed), game);
        AILogic worker(game.current_player, 10);
        AILogic reference(game.current_player, 10);
        worker.Seed(seed);
        reference.Seed(seed);
        const AIAction expected = *reference.Search(game);

        worker.RunAI(game);
        Random random(seed);
        do {
            if (!game.HasEnded()) {
                const std::vector<TestAction> actions = ListLegalActions(game);
                random.Pick(actions).Apply(logic);
            }
            EXPECT_FALSE(game.Encode().empty());
        } while (worker.IsRunning());

        ASSERT_TRUE(worker.IsBestFound());
        EXPECT_EQ(*worker.GetBestAction(), expected);
        EXPECT_EQ(worker.GetNbNodesCalculated(), reference.GetNbNodesCalculated());
    }
}

TEST_F(Search, AStoppedSearchEndsEarlyGivesNoActionAndDoesNotSpoilTheNext) {
    // A whole search of this position counts thousands of nodes; one stopped as it starts, a handful.
    const auto position = MakeMidGame(24);
    AILogic whole{0, 10};
    whole.Seed(1);
    whole.Search(*position);
    // The fewest of up to three tries: a busy machine may hold up the thread that asks for the stop once.
    const int half = whole.GetNbNodesCalculated() / 2;
    int fewest = INT_MAX;
    for (int attempt = 0; attempt < 3 && fewest >= half; ++attempt) {
        ai.RunAI(*position);
        ai.Stop();
        EXPECT_FALSE(ai.IsRunning());
        EXPECT_FALSE(ai.IsBestFound());
        fewest = std::min(fewest, ai.GetNbNodesCalculated());
    }
    EXPECT_LT(fewest, half);

    ai.RunAI(game);
    ai.Wait();
    ASSERT_TRUE(ai.IsBestFound());
    EXPECT_EQ(ai.GetBestAction()->type, GameAction::EndTurn);
    EXPECT_TRUE(app.log.Contains("ms Depth 3 Nodes 3"));
}

}  // namespace
}  // namespace Vyrmane::AI
