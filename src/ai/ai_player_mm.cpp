#include "ai/ai_player_mm.h"

#include "platform/clock.h"
#include "platform/log.h"

namespace Vyrmane::AI {
namespace {

constexpr double kBeforeSearchSeconds = 1.0;
constexpr double kPollSeconds = 0.1;
constexpr double kAfterActionSeconds = 0.5;

}  // namespace

AIPlayerMM::AIPlayerMM(Gameplay::GameLogic& gameplay, int player_id, int level)
    : AIPlayer(gameplay, player_id),
      ai_level_(std::clamp(level, kMinLevel, kMaxLevel)),
      ai_logic_(player_id, ai_level_) {}

void AIPlayerMM::Update() {
    if (!cycle_.IsPending() && CanPlay()) {
        cycle_ = PlayOneAction();
    } else if (cycle_.IsPending() && !GetGame().IsPlayerTurn(GetSeat())) {
        Stop();
    }
}

void AIPlayerMM::Seed(std::uint64_t seed) {
    Stop();
    ai_logic_.Seed(seed);
}

void AIPlayerMM::Stop() {
    cycle_.Stop();
    ai_logic_.ClearMemory();
}

Task<> AIPlayerMM::PlayOneAction() {
    co_await Seconds(kBeforeSearchSeconds);
    ai_logic_.RunAI(GetGame());
    do {
        co_await Seconds(kPollSeconds);
        if (Clock::IsManual()) {
            ai_logic_.Wait();
        }
    } while (ai_logic_.IsRunning());

    AIAction action;
    if (ai_logic_.IsBestFound() && CanPlay()) {
        action = *ai_logic_.GetBestAction();
        Log::Info("Execute AI Action: {}\n{}", action.GetText(GetGame()), ai_logic_.GetNodePath());
        ai_logic_.CommitBestAction();
    }
    ai_logic_.ClearMemory();
    ExecuteAction(action);
    co_await Seconds(kAfterActionSeconds);
}

void AIPlayerMM::ExecuteAction(const AIAction& action) {
    if (action.type != GameAction::EndTurn) {
        if (CanPlay()) {
            action.Apply(gameplay_, player_id_);
        }
    } else if (CanPlay()) {
        FinishTurn();
    } else {
        Log::Warning("无法结束回合");
    }
}

}  // namespace Vyrmane::AI
