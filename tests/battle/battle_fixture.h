#pragma once

#include <gtest/gtest.h>

#include "battle/board/match_state.h"
#include "support/battle/test_battle.h"

namespace Vyrmane::Testing {

/// The scene "Game" at the start of the viewer's turn, with an empty board and an idle opponent.
class BattleFixture : public testing::Test, public TestBattle {
protected:
    BattleFixture() { StartEmpty(); }
};

}  // namespace Vyrmane::Testing
