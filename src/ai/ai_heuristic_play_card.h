#pragma once

#include "ai/ai_action.h"
#include "core/state/game.h"

/// Scores for playing the few cards whose worth depends on the board. They are known by their titles.
namespace Vyrmane::AI::AIHeuristicPlayCard {

/// Boards are counted from the seat `ai_player_id`, whoever plays the card.
int CalculateCardScore(const Game& game, const Card* card, const AIAction& action, int ai_player_id);

}  // namespace Vyrmane::AI::AIHeuristicPlayCard
