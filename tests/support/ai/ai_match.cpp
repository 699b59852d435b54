/*
 * Sets up a match between two AI seats and plays it to its end, either frame by frame with AI
 * players or as fast as the searches answer. The constructor deals the decks and starts the match,
 * and both loops then ask `IsOver` before each step, which turns a broken invariant into an
 * exception that names seed and round.
 */
#include "support/ai/ai_match.h"

#include <stdexcept>

#include <fmt/core.h>

#include "ai/ai_logic.h"
#include "core/content/data_loader.h"
#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "platform/app.h"
#include "tools/game_tool.h"

namespace Vyrmane::Testing {
namespace {

constexpr float kFrameSeconds = 0.1F;

}  // namespace

MatchPlan PlanLevel(const LevelData& level, std::uint64_t seed) {
    // Seat 0 keeps the defaults of `SeatPlan`; only seat 1 takes the level's own strength.
    return {.seed = seed, .seats = {{{}, {.level = level.ai_level}}}, .level = &level};
}

// The base class is initialised first, so the seed is read before `plan` is moved from. The body
// must use `plan_`.
AIMatch::AIMatch(MatchPlan plan) : TestMatch(Form::Live, plan.seed), plan_(std::move(plan)) {
    for (Player& player : game.players) {
        player.is_ai = true;
        player.char_deck = plan_.seats.at(player.player_id).char_deck;
    }
    if (!plan_.level) {
        Start(plan_.share_deck);
        return;
    }
    game.settings.game_type = GameType::Adventure;
    game.settings.level = plan_.level->id;
    logic.SetShareDeck(&Seat(1), *plan_.level->ai_deck);
    logic.SetShareDeck(&Seat(0), *plan_.level->player_deck);
    logic.StartGame();
    Settle();
}

bool AIMatch::IsOver() const {
    if (const std::string broken = game.FindBrokenInvariant(); !broken.empty()) {
        throw std::logic_error(fmt::format("seed {}, round {}: {}", plan_.seed, game.turn_count, broken));
    }
    return game.HasEnded() || game.turn_count > kMaxRounds;
}

double AIMatch::PlayInFrames() {
    const auto create = [&](int seat) {
        return AI::AIPlayer::Create(plan_.seats.at(seat).type, logic, seat, plan_.seats.at(seat).level);
    };
    const std::array players = {create(0), create(1)};
    const float turn_duration = GameplayData::Get().turn_duration;
    float longest_turn = 0;
    // Play also stops when a turn has used up its time. With a duration of 30 and 28 left on the
    // timer, the turn has taken 2 seconds.
    while (!IsOver() && game.turn_timer > 0) {
        game.turn_timer -= kFrameSeconds;
        longest_turn = std::max(longest_turn, turn_duration - game.turn_timer);
        logic.Update(kFrameSeconds);
        for (const auto& player : players) {
            player->Update();
        }
        App::Get().Step(kFrameSeconds);
    }
    return longest_turn;
}

void AIMatch::PlayAtOnce(const std::function<void(const Game&)>& on_decision) {
    std::array searches = {AI::AILogic(0, plan_.seats[0].level), AI::AILogic(1, plan_.seats[1].level)};
    for (AI::AILogic& search : searches) {
        search.Seed(GameTool::GetRandom().NextUInt64());
    }
    while (!IsOver()) {
        if (on_decision) {
            on_decision(game);
        }
        const int seat = AI::GetActingSeat(game);
        const AI::AIAction& action = *searches.at(seat).Search(game);
        searches.at(seat).CommitBestAction();
        // The end of a turn goes through `NextStep` instead of being applied like other actions.
        if (action.type == GameAction::EndTurn) {
            logic.NextStep();
        } else {
            action.Apply(logic, seat);
        }
        Settle();
    }
}

void LoadShippedContent() {
    DataLoader::Unload();
    DataLoader::LoadData();
}

}  // namespace Vyrmane::Testing
