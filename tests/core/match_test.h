#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/content/gameplay_data.h"
#include "support/core/test_match.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {

/// A test over the fixture content. It fails if anything logs a problem.
class FixtureTest : public testing::Test {
protected:
    void SetUp() override { LoadFixtureContent(); }
    void TearDown() override { EXPECT_EQ(log.Problems(), ""); }

    LogCapture log;
};

/// An empty table in seat 0's main phase, which must still be sound when the test is done with it.
struct Table : TestMatch {
    explicit Table(Form form = Form::Prediction) : TestMatch(form) { StartEmpty(); }
    ~Table() { EXPECT_EQ(game.FindBrokenInvariant(), ""); }

    /// Resolves an ability, written as JSON members, as if `caster` had triggered it.
    void Resolve(std::string_view ability, Card* caster) {
        logic.TriggerCardAbility(&DefineAbility(ability), caster);
        logic.GetResolveQueue().ResolveAll();
        Settle();
    }

    /// Plays a new hand card of the active seat.
    Card* Play(std::string_view card_id, Slot slot = Slot::None) {
        Card* card = Put(card_id, game.current_player);
        logic.PlayCard(card, slot);
        Settle();
        return card;
    }
};

/// The card ids of a pile, separated by blanks.
inline std::string Ids(const CardList& pile) {
    std::string ids;
    for (const Card* card : pile) {
        ids += (ids.empty() ? "" : " ") + card->card_id;
    }
    return ids;
}

}  // namespace Vyrmane::Testing
