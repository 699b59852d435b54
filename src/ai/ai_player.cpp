#include "ai/ai_player.h"

#include "ai/ai_player_random.h"
#include "core/rules/game_logic.h"
#include "tools/game_tool.h"

namespace Vyrmane::AI {

std::unique_ptr<AIPlayer> AIPlayer::Create(AIType type, Gameplay::GameLogic& gameplay, int player_id,
                                           int level) {
    std::unique_ptr<AIPlayer> player;
    if (type == AIType::Random || (type == AIType::MiniMax && level >= 0)) {
        player = std::make_unique<AIPlayerRandom>(gameplay, player_id);
    }
    if (player) {
        player->Seed(GameTool::GetRandom().NextUInt64());
    }
    return player;
}

bool AIPlayer::CanPlay() const {
    return GetGame().IsPlayerTurn(GetSeat()) && !gameplay_.IsResolving();
}

Game& AIPlayer::GetGame() const {
    return *gameplay_.GetGameData();
}

Player* AIPlayer::GetSeat() const {
    return GetGame().GetPlayer(player_id_);
}

}  // namespace Vyrmane::AI
