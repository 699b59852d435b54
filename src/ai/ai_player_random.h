#pragma once

#include "ai/ai_player.h"
#include "core/state/game.h"
#include "platform/random.h"
#include "platform/task.h"
#include "tools/game_tool.h"

namespace Vyrmane::AI {

/// Follows the same script every turn and picks cards and targets at random. The rules engine refuses the
/// picks that are not legal.
class AIPlayerRandom final : public AIPlayer {
public:
    AIPlayerRandom(Gameplay::GameLogic& gameplay, int player_id) : AIPlayer(gameplay, player_id) {}

    void Update() override;
    void Seed(std::uint64_t seed) override { rand.Seed(seed); }

    // The steps of a turn. Each does nothing unless `CanPlay` holds.
    void PlayCharacter();
    void PlayCard();
    void Attack();
    void AttackPlayer();
    void EndTurn();

    // The answers to prompts, under the same guard.
    void SelectCard();
    void SelectTarget();
    void SelectChoice();
    void SelectCost();
    void CancelSelect();

private:
    Task<> PlayTurn();
    Task<> AnswerPrompt(SelectorType type);

    bool CanAct() const;
    bool CanAnswer() const;

    Task<> turn;
    Task<> selection;
    Random rand{GameTool::GenerateRandomUInt64()};  ///< So that one seed repeats a whole match.
};

}  // namespace Vyrmane::AI
