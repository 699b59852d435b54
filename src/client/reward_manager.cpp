/*
 * Waits for the match to end and, if the local player has won a level whose reward the profile
 * does not hold yet, grants that reward by one of two routes. In test mode the profile is changed
 * here and saved; in API mode the backend is asked. Both routes set reward_gained from the
 * outcome, and OnGameEnd grants nothing once it is true.
 */
#include "client/reward_manager.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "accounts/records/collection_records.h"
#include "accounts/web/api_tool.h"
#include "client/game_client.h"
#include "core/content/card_attributes.h"
#include "core/content/card_data.h"
#include "core/content/level_data.h"
#include "core/content/pack_data.h"
#include "platform/log.h"
#include "platform/maths.h"

namespace Vyrmane::Client {

VYR_BEHAVIOUR(RewardManager);

void RewardManager::Start() {
    GameClient::Get()->onGameEnd.Add(this, &RewardManager::OnGameEnd);
}

void RewardManager::OnGameEnd(int winner) {
    const LevelData* level = GameClient::Launch().game_settings.GetLevel();
    const auto user = Authenticator::Get()->GetUserData();
    if (winner != GameClient::Get()->GetPlayerID() || !level || !user || user->HasReward(level->id) ||
        reward_gained)
        return;
    if (Authenticator::IsTest())
        GainRewardTest(level);
    else if (Authenticator::IsApi())
        GainRewardAPI(level);
}

// OnGameEnd has already checked that the level and the user data exist, so neither is tested again
// here.
Task<> RewardManager::GainRewardTest(const LevelData* level) {
    UserData& user = *Authenticator::Get()->GetUserData();
    user.coins = AddSaturating(user.coins, level->reward_coins);
    user.xp = AddSaturating(user.xp, level->reward_xp);
    // OnGameEnd looks for this id through HasReward, so a later win of the same level grants
    // nothing.
    user.AddReward(level->id);
    const VariantData* variant = VariantData::GetDefault();
    // A missing default variant does not stop the grant: the cards are then added with an empty
    // variant id.
    for (const CardData* card : level->reward_cards)
        user.AddCard(card->id, variant ? variant->id : "", 1);
    for (const PackData* pack : level->reward_packs)
        user.AddPack(pack->id, 1);
    // The menu reads the profile from its file again, so a reward that was not saved was not gained.
    reward_gained = co_await Authenticator::Get()->SaveUserData();
}

Task<> RewardManager::GainRewardAPI(const LevelData* level) {
    reward_gained = co_await GainRewardAPI(level->id);
}

// The id is taken by value because the coroutine still logs it after the await, when a caller's
// string might be gone.
Task<bool> RewardManager::GainRewardAPI(std::string reward_id) {
    ApiClient* api = ApiClient::Get();
    if (!api)
        co_return false;
    const WebResponse response = co_await api->SendPostRequest(
        ApiClient::Url("/users/rewards/gain/", api->user_id), ApiTool::ToJson(RewardGainRequest{reward_id}));
    Log::Info("Gain Reward: {} {}", reward_id, ApiTool::FormatBool(response.success));
    co_return response.success;
}

}  // namespace Vyrmane::Client
