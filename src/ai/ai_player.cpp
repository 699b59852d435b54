/*
 * Creates the computer players and gives them their common view of the match: whether they may
 * act, and how they hand the turn on. Game and seat are fetched through the engine on each call
 * and not kept.
 */
#include "ai/ai_player.h"

#include "ai/ai_player_mm.h"
#include "ai/ai_player_random.h"
#include "core/rules/game_logic.h"
#include "tools/game_tool.h"

namespace Vyrmane::AI {

std::unique_ptr<AIPlayer> AIPlayer::Create(AIType type, Gameplay::GameLogic& gameplay, int player_id,
                                           int level) {
    std::unique_ptr<AIPlayer> player;
    if (type == AIType::MiniMax) {
        player = std::make_unique<AIPlayerMM>(gameplay, player_id, level);
    } else if (type == AIType::Random) {
        player = std::make_unique<AIPlayerRandom>(gameplay, player_id);
    }
    if (player) {
        // One number is drawn for a player that was created and none for an unknown type, so the
        // order of creation affects the seeds.
        player->Seed(GameTool::GetRandom().NextUInt64());
    }
    return player;
}

bool AIPlayer::CanPlay() const {
    return GetGame().IsPlayerTurn(GetSeat()) && !gameplay.IsResolving();
}

void AIPlayer::FinishTurn() {
    if (GetGame().phase == GamePhase::Main) {
        gameplay.EndTurn();
    } else {
        // Cancelling a prompt at the start or the end of a turn leaves the next phase waiting in the queue.
        gameplay.NextStep();
    }
}

Game& AIPlayer::GetGame() const {
    return *gameplay.GetGameData();
}

Player* AIPlayer::GetSeat() const {
    return GetGame().GetPlayer(player_id);
}

}  // namespace Vyrmane::AI
