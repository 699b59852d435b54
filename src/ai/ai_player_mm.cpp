/*
 * Plays a seat by search, one action per task. Update starts PlayOneAction when no task is pending
 * and the seat can play; the task starts a search in ai_logic, polls until it ends, copies out the
 * best action and hands it to ExecuteAction. The scripting methods build an AIAction themselves
 * and take that same path. Stop drops the task and the search's memory together, and runs when the
 * turn passes or a new seed arrives.
 */
#include "ai/ai_player_mm.h"

#include "platform/clock.h"
#include "platform/log.h"

namespace Vyrmane::AI {
namespace {

// One cycle takes at least 1.0 + 0.1 + 0.5 = 1.6 seconds, since the poll runs at least once.
constexpr double kBeforeSearchSeconds = 1.0;
constexpr double kPollSeconds = 0.1;
constexpr double kAfterActionSeconds = 0.5;

}  // namespace

// ai_logic is built from the clamped ai_level, which works because the header declares ai_level
// first and members are initialised in that order.
AIPlayerMM::AIPlayerMM(Gameplay::GameLogic& gameplay, int player_id, int level)
    : AIPlayer(gameplay, player_id),
      ai_level(std::clamp(level, kMinLevel, kMaxLevel)),
      ai_logic(player_id, ai_level) {}

void AIPlayerMM::Update() {
    if (!cycle.IsPending() && CanPlay()) {
        cycle = PlayOneAction();
    } else if (cycle.IsPending() && !GetGame().IsPlayerTurn(GetSeat())) {
        Stop();
    }
}

void AIPlayerMM::Seed(std::uint64_t seed) {
    Stop();
    ai_logic.Seed(seed);
}

void AIPlayerMM::Stop() {
    cycle.Stop();
    ai_logic.ClearMemory();
}

Task<> AIPlayerMM::PlayOneAction() {
    co_await Seconds(kBeforeSearchSeconds);
    ai_logic.RunAI(GetGame());
    // The wait precedes the check, so even an instant search costs one poll. On a manual clock
    // Wait is called inside that poll, which keeps the search time independent of the machine's
    // speed.
    do {
        co_await Seconds(kPollSeconds);
        if (Clock::IsManual()) {
            ai_logic.Wait();
        }
    } while (ai_logic.IsRunning());

    AIAction action;
    if (ai_logic.IsBestFound() && CanPlay()) {
        // Copied, because ClearMemory runs before the action is executed.
        action = *ai_logic.GetBestAction();
        Log::Info("Execute AI Action: {}\n{}", action.GetText(GetGame()), ai_logic.GetNodePath());
        ai_logic.CommitBestAction();
    }
    ai_logic.ClearMemory();
    ExecuteAction(action);
    co_await Seconds(kAfterActionSeconds);
}

void AIPlayerMM::ExecuteAction(const AIAction& action) {
    // Ending the turn goes through EndTurn, which logs a refusal; other actions are dropped
    // silently when the seat cannot play.
    if (action.type == GameAction::EndTurn) {
        EndTurn();
    } else if (CanPlay()) {
        action.Apply(gameplay, player_id);
    }
}

void AIPlayerMM::EndTurn() {
    if (CanPlay()) {
        FinishTurn();
    } else {
        Log::Warning("无法结束回合");
    }
}

void AIPlayerMM::PlayCard(const std::string& card_uid, Slot slot) {
    ExecuteAction({.type = GameAction::PlayCard, .card_uid = card_uid, .slot = slot});
}

void AIPlayerMM::PlayCharacter(const std::string& card_uid, Slot slot) {
    ExecuteAction({.type = GameAction::PlayCharacter, .card_uid = card_uid, .slot = slot});
}

void AIPlayerMM::AttackCard(const std::string& attacker_uid, const std::string& target_uid) {
    ExecuteAction({.type = GameAction::Attack, .card_uid = attacker_uid, .target_uid = target_uid});
}

void AIPlayerMM::AttackPlayer(const std::string& attacker_uid, int target_id) {
    ExecuteAction(
        {.type = GameAction::AttackPlayer, .card_uid = attacker_uid, .target_player_id = target_id});
}

void AIPlayerMM::MoveCard(const std::string& card_uid, Slot slot) {
    ExecuteAction({.type = GameAction::Move, .card_uid = card_uid, .slot = slot});
}

void AIPlayerMM::CastAbility(const std::string& caster_uid, std::string_view ability_id) {
    ExecuteAction({.type = GameAction::CastAbility,
                   .card_uid = caster_uid,
                   .ability_id = AbilityData::Get(ability_id)});
}

void AIPlayerMM::SelectCard(const std::string& target_uid) {
    ExecuteAction({.type = GameAction::SelectCard, .target_uid = target_uid});
}

void AIPlayerMM::SelectPlayer(int target_id) {
    ExecuteAction({.type = GameAction::SelectPlayer, .target_player_id = target_id});
}

void AIPlayerMM::SelectSlot(Slot slot) {
    ExecuteAction({.type = GameAction::SelectSlot, .slot = slot});
}

void AIPlayerMM::SelectChoice(int index) {
    ExecuteAction({.type = GameAction::SelectChoice, .value = index});
}

void AIPlayerMM::SelectCost(int amount) {
    ExecuteAction({.type = GameAction::SelectCost, .value = amount});
}

void AIPlayerMM::CancelSelect() {
    ExecuteAction({.type = GameAction::CancelSelect});
}

void AIPlayerMM::Resign() {
    ExecuteAction({.type = GameAction::Resign});
}

}  // namespace Vyrmane::AI
