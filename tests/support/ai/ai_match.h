#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ai/ai_player.h"
#include "support/core/test_match.h"

namespace Vyrmane::Testing {

struct SeatPlan {
    AIType type = AIType::MiniMax;
    int level = AI::AIPlayer::kMaxLevel;
    std::string char_deck = {};  ///< Empty for the seat's starting characters.
};

struct MatchPlan {
    std::uint64_t seed = 1;
    std::array<SeatPlan, 2> seats = {};
    std::string share_deck = "shared";
    const LevelData* level = nullptr;  ///< Its decks take the place of `share_deck`.
};

/// An adventure level, with the search at level 10 in the player's seat.
MatchPlan PlanLevel(const LevelData& level, std::uint64_t seed);

/// A live match between two AI seats, with no window and no server, over whatever content is loaded. The plan
/// fixes its whole course. Both ways of playing throw when an action breaks an invariant.
class AIMatch : public TestMatch {
public:
    /// A match that lasts longer is given up, and has not ended.
    static constexpr int kMaxRounds = 100;

    explicit AIMatch(MatchPlan plan);

    /// Plays with real `AIPlayer`s, stepping the app, whose clock must be manual. Returns the game seconds
    /// that the longest turn took.
    double PlayInFrames();
    /// Plays with the searches alone. It needs no app, so any thread may call it; both seats must be
    /// `MiniMax`. `on_decision` sees each position that is searched.
    void PlayAtOnce(const std::function<void(const Game&)>& on_decision = {});

    /// -1 for a draw or a match that has not ended.
    int GetWinner() const { return game.HasEnded() ? game.current_player : -1; }

private:
    /// Also checks the invariants.
    bool IsOver() const;

    MatchPlan plan_;
};

/// Replaces the catalogue with the game's own content.
void LoadShippedContent();

}  // namespace Vyrmane::Testing
