/*
 * Plays the same random matches on a live engine and on a predicting one, in lockstep, and demands
 * the same rule state from both after each action. The actions are chosen by looking at the live
 * game and applied to both with the generator reseeded to one value. After its last action a match
 * goes through the encoder and back. Abilities resolved on the live side add up over the matches,
 * so the coverage checks at the end depend on the whole run.
 */
#include <set>

#include <gtest/gtest.h>

#include "support/core/block_types.h"
#include "support/core/test_action.h"
#include "support/core/test_match.h"
#include "support/platform/test_app.h"
#include "tools/game_tool.h"

namespace Vyrmane::Testing {
namespace {

constexpr uint64_t kMatches = 150;
constexpr int kMaxActionsPerMatch = 400;

/// Everything that the rules read, as bytes. A clone leaves out the history, which only the live form writes.
Bytes RuleState(const Game& game) {
    return Game::CloneNew(game)->Encode();
}

/// Runs `step` with the thread's generator at a known point, so that both forms make the same uids and picks.
template <class Step>
void Reseeded(uint64_t seed, Step step) {
    GameTool::GetRandom().Seed(seed);
    step();
}

TEST(Soak, RandomPlayKeepsTheInvariantsAndBothFormsAgree) {
    LogCapture log;
    LoadFixtureContent();
    Scope scope;
    std::set<const AbilityData*> resolved;
    // One target serves the whole run, so later clones have to overwrite what an earlier step or
    // match left in it.
    Game pooled;
    uint64_t finished = 0;

    for (uint64_t seed = 1; seed <= kMatches; ++seed) {
        Random random(seed * 7919);
        TestMatch live(TestMatch::Form::Live, seed);
        TestMatch predicted(TestMatch::Form::Prediction, seed);
        live.logic.onAbilityEnd.Add(&scope,
                                    [&](const AbilityData* ability, Card*) { resolved.insert(ability); });
        Reseeded(seed, [&] { live.Start("everything"); });
        Reseeded(seed, [&] { predicted.Start("everything"); });

        for (int step = 0; step < kMaxActionsPerMatch && !live.game.HasEnded(); ++step) {
            const std::vector<TestAction> legal = ListLegalActions(live.game);
            // A draw of 0 tries an arbitrary action instead of one from the legal list; the
            // engines must agree on that too.
            const TestAction action =
                random.Range(0, 3) == 0 ? MakeArbitraryAction(live.game, random) : random.Pick(legal);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " step " << step << " " << GameAction::GetString(action.type));

            const uint64_t action_seed = random.NextUInt64();
            for (TestMatch* match : {&live, &predicted}) {
                Reseeded(action_seed, [&] {
                    action.Apply(match->logic);
                    match->Settle();
                });
            }
            ASSERT_EQ(live.game.FindBrokenInvariant(), "");
            // The live state passes through a clone in RuleState, so the predicted one is cloned
            // as well before the bytes are compared.
            Game::Clone(predicted.game, pooled);
            ASSERT_TRUE(RuleState(live.game) == pooled.Encode());
        }

        const Bytes sent = live.game.Encode();
        const auto received = Game::Decode(sent);
        ASSERT_TRUE(received) << received.error;
        ASSERT_TRUE((*received)->Encode() == sent) << "seed " << seed;
        finished += live.game.HasEnded() ? 1 : 0;
    }

    // A match cut off at 400 actions does not count, so at least 76 of the 150 must reach their
    // end.
    EXPECT_GT(finished, kMatches / 2);
    EXPECT_EQ(log.Problems(), "");
    for (const AbilityData* ability : AbilityData::GetAll()) {
        EXPECT_TRUE(ability->trigger == AbilityTrigger::Ongoing || resolved.contains(ability))
            << ability->id << " never ran";
    }
    const std::set<std::type_index> used = FindUsedBlockTypes();
    const auto expect_used = [&]<class Block>(const Block*) {
        EXPECT_TRUE(used.contains(typeid(Block))) << Block::kTypeName << " is in no ability";
    };
    AllConditions::ForEach(expect_used);
    AllFilters::ForEach(expect_used);
    AllEffects::ForEach(expect_used);
}

}  // namespace
}  // namespace Vyrmane::Testing
