#pragma once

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

    int GetLevel() const { return ai_level_; }

private:
    Task<> PlayOneAction();

    const int ai_level_;
    AILogic ai_logic_;
    Task<> cycle_;
};

}  // namespace Vyrmane::AI
