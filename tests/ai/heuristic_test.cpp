/*
 * Pins down the numbers that the AI's evaluator gives to positions, to single actions and to the
 * order of actions within a turn. The fixture builds a match with an empty board, each test places
 * cards or edits a seat's fields directly, and two helpers hand the result to a fresh evaluator.
 * Expected values are written as sums, so that a failure shows which weight moved. The last test
 * swaps the fixture's cards for the shipped ones, because some scores belong to particular card
 * ids.
 */
#include <set>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "ai/ai_heuristic.h"
#include "support/ai/ai_match.h"

namespace Vyrmane::AI {
namespace {

using namespace Testing;

class Heuristic : public testing::Test, public TestMatch {
protected:
    Heuristic() {
        LoadFixtureContent();
        StartEmpty();
    }

    // The evaluator is built at level 10, where the random misjudgement tested below has amplitude
    // 0. At a lower level the exact comparisons in these tests would fail by chance. `turn_depth`
    // matters to positions that are already decided.
    int Value(int seat, int turn_depth = 0) {
        NodeState node;
        node.tdepth = turn_depth;
        return AIHeuristic(seat, 10).CalculateHeuristic(game, node);
    }
    int Score(const AIAction& action) { return AIHeuristic(0, 10).CalculateActionScore(game, action); }
};

TEST_F(Heuristic, CountsMaterialForOneSeatAndAgainstTheOther) {
    Card* knight = PutOnBoard("knight", {1, 1, 0});
    knight->damage = 1;
    knight->AddStatus(StatusType::Shell, 0, 0);
    knight->AddOngoingStatus(StatusType::Flying, 0);
    Put("sword", 0, &Player::cards_equip);
    Seat(0).kill_count = 2;
    Put("bolt", 1);
    Put("trap", 1, &Player::cards_secret);
    Seat(1).hp = 17;

    // Seat 0's side comes to 67 + 20 + 10 = 97. Seat 1's holdings take off 5 and 10, and the 3 hp
    // it has lost (20 down to 17) add 3 * 4, which gives 94. Seat 1 must see exactly -94, so a
    // term counted for one seat only would break the second check.
    const int own = (20 + 3 * 3 + 2 * 4 + 2 * 15) + 20 + 2 * 5;
    const int expected = own - 5 - 10 + 3 * 4;
    EXPECT_EQ(Value(0), expected);
    EXPECT_EQ(Value(1), -expected);
}

TEST_F(Heuristic, PrefersAnEarlyWinAndALateLoss) {
    Seat(1).hp = 0;
    // The 80 is the hp lead of 20 at 4 a point, on top of 100,000 for the win. Each turn of depth
    // costs 1,000, so two turns later the win is worth 98,080, and the loser sees the same number
    // negated: a loss that comes later is less bad.
    EXPECT_EQ(Value(0, 0), 100'080);
    EXPECT_EQ(Value(0, 2), 98'080);
    EXPECT_EQ(Value(1, 2), -98'080);

    NodeState node;
    EXPECT_FALSE(AIHeuristic::IsWin(node));
    // The value comes from the losing seat and is therefore a large negative one. `IsWin` has to
    // accept it too, as it tells that the match is decided, not who won it.
    node.hvalue = Value(1, 3);
    EXPECT_TRUE(AIHeuristic::IsWin(node));
}

TEST_F(Heuristic, LowerLevelsMisjudgeByMore) {
    // The position is level and its true value 0, so each result is the error alone. Errors run
    // from -amplitude to amplitude - 1, which for level 3 is -75 to 74. The widest range has 400
    // values, and 5000 draws from a fixed seed are enough to meet both ends. With amplitude 0 the
    // upper end would come out as -1, hence the `max`.
    for (const auto& [level, amplitude] : {std::pair{0, 200}, {3, 75}, {9, 5}, {10, 0}, {15, 0}}) {
        AIHeuristic heuristic(0, level);
        heuristic.Seed(1);
        std::set<int> values;
        for (int draw = 0; draw < 5000; ++draw) {
            values.insert(heuristic.CalculateHeuristic(game, {}));
        }
        EXPECT_EQ(*values.begin(), -amplitude) << level;
        EXPECT_EQ(*values.rbegin(), std::max(amplitude - 1, 0)) << level;
    }
}

TEST_F(Heuristic, ScoresKillsAboveOtherAttacksAndBoardCardsByTheRoomLeft) {
    const std::string knight = PutOnBoard("knight", {1, 1, 0})->uid;
    PutOnBoard("soldier", {2, 1, 0});
    // Removing the soldier scores 300 + 10 + 9 = 319, while the giant, which survives the hit,
    // gives 150 + 30 + 9 = 189. Against the player the score falls with the hp that is left: 210
    // at 20 hp, but 527 once the knight's 3 attack is enough to finish it.
    EXPECT_EQ(Score({GameAction::Attack, knight, PutOnBoard("soldier", {1, 1, 1})->uid}),
              300 + 5 * 2 + 3 * 3);
    EXPECT_EQ(Score({GameAction::Attack, knight, PutOnBoard("giant", {2, 1, 1})->uid}), 150 + 5 * 6 + 3 * 3);
    EXPECT_EQ(Score({GameAction::AttackPlayer, knight, "", 1}), 200 + 30 - 20);
    Seat(1).hp = 3;
    EXPECT_EQ(Score({GameAction::AttackPlayer, knight, "", 1}), 500 + 30 - 3);
    // Seat 0 already has two cards on the board, which puts the wall 60 below the bolt. Another
    // `PutOnBoard` for seat 0 further up would change this number.
    EXPECT_EQ(Score({GameAction::PlayCard, Put("wall", 0)->uid}), 140);
    EXPECT_EQ(Score({GameAction::PlayCard, Put("bolt", 0)->uid}), 200);
}

TEST_F(Heuristic, OrdersTheKindsOfActionWithinATurn) {
    const std::string knight = PutOnBoard("knight", {1, 1, 0})->uid;
    // Listed by rising sort key, not in the order of a sensible turn. `PlayCard` appears twice
    // because its key depends on the card: the bolt comes early and the wall last.
    const std::vector<AIAction> turn = {{GameAction::EndTurn},
                                        {GameAction::PlayCharacter, knight},
                                        {GameAction::PlayCard, Put("bolt", 0)->uid, knight},
                                        {GameAction::CastAbility, knight},
                                        {GameAction::Move, knight},
                                        {GameAction::Attack, knight, knight},
                                        {GameAction::AttackPlayer, knight},
                                        {GameAction::PlayCard, Put("wall", 0)->uid}};
    // Starting at -1 lets the first key be 0. The comparison is strict, so two kinds that share a
    // key fail as well.
    int previous = -1;
    for (const AIAction& action : turn) {
        const int key = AIHeuristic::CalculateActionSort(game, action);
        EXPECT_GT(key, previous) << action.GetText(game);
        previous = key;
    }
    // An answer to a prompt gets key 0, which the search accepts after any earlier action. With a
    // higher key, a prompt opened late in a turn could not be answered.
    game.selector = SelectorType::SelectTarget;
    EXPECT_EQ(AIHeuristic::CalculateActionSort(game, {GameAction::SelectCard, knight, knight}), 0);
}

// The scorers know their cards by title, so this also catches a card that is renamed.
TEST_F(Heuristic, ScoresTheShippedCardsThatDependOnTheBoard) {
    LoadShippedContent();
    // The same card stands in for every target, with its stats overwritten, so the scores depend
    // on the numbers given here and not on the shipped stats of `tianbing`.
    const auto put = [&](Slot slot, int attack, int hp, int damage) {
        Card* card = PutOnBoard("tianbing", slot);
        std::tie(card->attack, card->hp, card->damage) = std::tuple(attack, hp, damage);
        return card;
    };
    // These two sit on either side of a threshold: 5 of 10 hp left is exactly half, 4 of 10 is
    // below it. `nvwashi` turns from -30 to 100 between them.
    const Card* half = put({1, 1, 0}, 2, 10, 5);
    const Card* hurt = put({2, 1, 0}, 4, 10, 6);
    const Card* sturdy = put({3, 1, 0}, 1, 15, 0);
    const Card* front = put({1, 1, 1}, 4, 15, 0);
    const Card* back = put({1, 2, 1}, 4, 10, 0);
    Put("jiezhi", 1, &Player::cards_equip);

    // Subtracting 999 sinks a play whatever else speaks for it: `qixingjian` on seat 1's front
    // card ends at 50 - 999 = -949. A null target stands for a card that is played without one.
    const std::tuple<const char*, const Card*, int> cases[] = {
        {"nvwashi", half, -30},  {"nvwashi", hurt, 100},     {"moren", half, -10},
        {"kuangbao", hurt, 90},  {"chuanyungong", hurt, 50}, {"qixingjian", front, 50 - 999},
        {"jiezhi", sturdy, 20},  {"huangjinjia", half, -80}, {"huangjinjia", front, 20 - 999},
        {"chanrao", front, 10},  {"diemeng", back, 110},     {"hengsao", nullptr, -10},
        {"butian", nullptr, 40}, {"shidai", nullptr, 40},
    };
    for (const auto& [card_id, target, expected] : cases) {
        AIAction play = {GameAction::PlayCard, Put(card_id, 0)->uid};
        if (target) {
            play.target_uid = target->uid;
            play.slot = target->slot;
        }
        EXPECT_EQ(Score(play), expected) << card_id;
    }

    // With an empty target uid and player 0 the card is aimed at the seat itself. The threshold is
    // as strict as for characters: 10 hp still gives -30, and 9 gives 100.
    const AIAction heal_self = {GameAction::PlayCard, Put("nvwashi", 0)->uid, "", 0};
    Seat(0).hp = 10;
    EXPECT_EQ(Score(heal_self), -30);
    Seat(0).hp = 9;
    EXPECT_EQ(Score(heal_self), 100);
}

}  // namespace
}  // namespace Vyrmane::AI
