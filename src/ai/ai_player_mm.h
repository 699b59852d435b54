#pragma once

#include <string>
#include <string_view>

#include "ai/ai_logic.h"
#include "ai/ai_player.h"
#include "platform/task.h"

namespace Vyrmane::AI {

/// Plays a turn one action at a time, searching afresh for each on a worker thread.
///
/// On a manual clock the frame waits for the worker, so a search always takes the same game time and a seeded
/// match replays exactly.
class AIPlayerMM final : public AIPlayer {
public:
    AIPlayerMM(Gameplay::GameLogic& gameplay, int player_id, int level);

    void Update() override;
    void Seed(std::uint64_t seed) override;
    /// Abandons the action that is being thought about.
    void Stop();
    /// Does nothing unless `CanPlay` holds.
    void ExecuteAction(const AIAction& action);

    // Each kind of action by name, for a caller that scripts the seat. The guard is that of `ExecuteAction`.
    void PlayCard(const std::string& card_uid, Slot slot);
    void PlayCharacter(const std::string& card_uid, Slot slot);
    void AttackCard(const std::string& attacker_uid, const std::string& target_uid);
    void AttackPlayer(const std::string& attacker_uid, int target_id);
    void MoveCard(const std::string& card_uid, Slot slot);
    void CastAbility(const std::string& caster_uid, std::string_view ability_id);
    void SelectCard(const std::string& target_uid);
    void SelectPlayer(int target_id);
    void SelectSlot(Slot slot);
    void SelectChoice(int index);
    void SelectCost(int amount);
    void CancelSelect();
    void Resign();
    void EndTurn();

    int GetLevel() const { return ai_level; }

private:
    Task<> PlayOneAction();

    const int ai_level;
    AILogic ai_logic;
    Task<> cycle;
};

}  // namespace Vyrmane::AI
