/*
 * Presents the outcome of a match and counts up its rewards. `ShowEnd` fills in the players, asks
 * for the rewards and opens the panel; while it is visible, `Update` asks again until
 * `reward_loaded` is set. From then on `Update` only advances the two counters towards the targets
 * left by `SetRewards`.
 */
#include "battle/overlay/end_game_panel.h"

#include <fmt/format.h>

#include "accounts/api_client.h"
#include "accounts/records/match_records.h"
#include "accounts/web/api_tool.h"
#include "battle/overlay/game_ui.h"
#include "client/game_client.h"
#include "client/reward_manager.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "server/seat_tickets.h"

namespace Vyrmane::UI {
namespace {

using Client::GameClient;

constexpr float kRetrySeconds = 1;
constexpr float kCoinsPerSecond = 2000;
constexpr float kXpPerSecond = 500;

}  // namespace

VYR_BEHAVIOUR(EndGamePanel);

void EndGamePanel::Awake() {
    UIPanel::Awake();
    winner_text = Require<Text>("winner_text");
    winner_glow = Require("winner_glow");
    player_name = Require<Text>("player_name");
    other_name = Require<Text>("other_name");
    player_avatar = Require<AvatarUI>("player_avatar");
    other_avatar = Require<AvatarUI>("other_avatar");
    coins.text = Require<Text>("coins_text");
    xp.text = Require<Text>("xp_text");
    BindButton("quit", this, &EndGamePanel::OnClickQuit);
}

void EndGamePanel::Update() {
    UIPanel::Update();
    if (reward_loaded) {
        coins.Advance(kCoinsPerSecond, "金币");
        xp.Advance(kXpPerSecond, "经验");
    } else if (IsVisible()) {
        timer += Clock::DeltaTime();
        // Starting again from zero spaces the attempts a little over a second apart.
        if (timer > kRetrySeconds) {
            timer = 0;
            RequestRewards();
        }
    }
}

void EndGamePanel::Counter::Advance(float per_second, std::string_view unit) {
    // Moves at a fixed rate and stops on the target: at 2000 a second, 300 coins take 0.15
    // seconds. While the rounded amount is 0 the line stays empty, so a reward of nothing is not
    // announced.
    shown = MoveTowards(shown, static_cast<float>(target), per_second * Clock::DeltaTime());
    const int amount = RoundToInt(shown);
    text->SetText(amount == 0 ? "" : fmt::format("+ {} {}", amount, unit));
}

void EndGamePanel::ShowEnd(int winner) {
    // Lets `Update` go on asking if the first request brings no answer.
    reward_loaded = false;
    ShowPlayers(winner);
    RequestRewards();
    Show();
}

void EndGamePanel::ShowPlayers(int winner) {
    const GameClient& client = *GameClient::Get();
    const Player* player = client.GetPlayer();
    const Player* other = client.GetOpponentPlayer();
    if (!player || !other)
        return;
    player_name->SetText(player->username);
    other_name->SetText(other->username);
    player_avatar->SetAvatarFromProfile(player->avatar);
    other_avatar->SetAvatarFromProfile(other->avatar);

    // For a draw, `winner` matches no player, so `decided` is false. It has to be tested before
    // `won`, which is false for a draw as well and would read as a defeat.
    const bool decided = client.GetGameData()->GetPlayer(winner) != nullptr;
    const bool won = winner == player->player_id;
    winner_text->SetText(!decided ? "平局" : won ? "胜利" : "失败");
    Node().Set("won", won);
    winner_glow->SetActive(decided);
    winner_glow->SetPosition((won ? player_avatar : other_avatar)->Node().GetPosition());
}

Task<> EndGamePanel::RequestRewards() {
    // The settings, and the user name below, are copied because the code after `co_await` runs
    // later and must still refer to the match and account it began with.
    const GameSettings settings = GameClient::Launch().game_settings;
    if (ApiClient* api = ApiClient::Get(); api && settings.IsOnline()) {
        const std::string username = api->username;
        const WebResponse response = co_await api->SendGetRequest(
            ApiClient::Url("/matches/", Server::SeatTickets::MatchUid(settings.game_uid)));
        if (response.success) {
            // Any successful answer ends the retries, even if it has no entry for this user; the
            // targets then keep their values.
            reward_loaded = true;
            for (const MatchDataResponse& entry : ApiTool::JsonToValue<MatchResponse>(response.data).udata) {
                if (Texts::EqualsIgnoreCase(entry.username, username))
                    SetRewards(entry.reward.coins, entry.reward.xp);
            }
        }
    }

    const LevelData* level = settings.GetLevel();
    // This part also runs for offline matches, which skip the request above. Until the manager
    // reports the reward as gained nothing is set, and the next retry looks again.
    const auto* rewards = Client::RewardManager::Get();
    if (level && rewards && rewards->IsRewardGained())
        SetRewards(level->reward_coins, level->reward_xp);
}

void EndGamePanel::SetRewards(int reward_coins, int reward_xp) {
    reward_loaded = true;
    coins.target = reward_coins;
    xp.target = reward_xp;
}

void EndGamePanel::OnClickQuit() {
    // With the match over, this takes the leaving branch there instead of resigning.
    GameUI::Get()->OnClickQuit();
}

}  // namespace Vyrmane::UI
