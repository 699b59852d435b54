#pragma once

#include <string>

#include "core/content/level_data.h"
#include "platform/behaviour.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane::Client {

/// Grants an adventure level's reward the first time that the player wins it.
class RewardManager : public Behaviour, public Single<RewardManager> {
public:
    /// Whether this match granted it.
    bool IsRewardGained() const { return reward_gained; }

    /// Asks the backend for the reward of that id.
    Task<bool> GainRewardAPI(std::string reward_id);

protected:
    void Start() override;

private:
    void OnGameEnd(int winner);
    Task<> GainRewardTest(const LevelData* level);
    Task<> GainRewardAPI(const LevelData* level);

    bool reward_gained = false;
};

}  // namespace Vyrmane::Client
