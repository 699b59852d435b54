// The hub's ways into a match.

#include <algorithm>

#include "client/game_client.h"
#include "client/game_client_matchmaker.h"
#include "core/content/deck_data.h"
#include "core/content/gameplay_data.h"
#include "menu/hub/ad_reward_panel.h"
#include "menu/hub/deck_selector.h"
#include "menu/hub/main_menu.h"
#include "menu/hub/matchmaking_panels.h"
#include "menu/hub/signed_in_user.h"
#include "platform/log.h"
#include "platform/text.h"
#include "server/seat_tickets.h"
#include "tools/game_tool.h"

namespace Vyrmane::UI {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;
using Client::MatchLaunch;

constexpr int kEasyAILevel = 3;
constexpr int kMediumAILevel = 5;
constexpr int kHardAILevel = 10;

}  // namespace

void MainMenu::OnClickSoloSimple() {
    BeginSolo(kEasyAILevel);
}

void MainMenu::OnClickSoloMedium() {
    BeginSolo(kMediumAILevel);
}

void MainMenu::OnClickSoloHeight() {
    BeginSolo(kHardAILevel);
}

// More than a test: on false the hub is already fading to the login, so the caller has to return
// at once.
bool MainMenu::CheckConnected() {
    const bool connected = Authenticator::Get()->IsConnected();
    if (!connected)
        FadeToScene("LoginMenu");
    return connected;
}

// Checks without spending. The play is taken later by ConsumePlay, when nothing else can refuse
// the match.
bool MainMenu::CheckPlays() {
    if (deck_selector->CanPlay())
        return true;
    if (ad_reward_panel)
        ad_reward_panel->Show();
    else
        Log::Warning("自建卡组需要看广告才能玩，剩余次数不足");
    return false;
}

void MainMenu::BeginSolo(int ai_level) {
    // The order matters: a launch under way ends the call before it can open the login or the ad
    // panel.
    if (starting || !CheckConnected() || !CheckPlays())
        return;
    const GameplayData& rules = GameplayData::Get();
    MatchLaunch& launch = GameClient::Launch();
    // With a shared deck, both sides play it as their main deck and the chosen deck goes into
    // charDeck. Without one, the launch keeps the deck that OnChangeDeck stored.
    if (rules.share_deck) {
        const auto deck = deck_selector->GetDeck();
        if (!deck || !deck->IsValid()) {
            Log::Warning("not deck");
            return;
        }
        launch.player_settings.deck = launch.ai_settings.deck = UserDeckData(*rules.share_deck);
        launch.player_settings.charDeck = *deck;
        // The AI's deck is given by id alone.
        launch.ai_settings.charDeck.tid = rules.GetRandomAIDeck();
    }
    launch.ai_settings.ai_level = ai_level;
    launch.game_settings.scene = rules.GetRandomArena();
    // Comes after the last early return, so a refused start costs no play.
    deck_selector->ConsumePlay();
    StartGame(GameType::Solo, GameMode::Casual);
}

void MainMenu::OnClickPvP() {
    if (starting || !CheckConnected())
        return;
    const auto deck = deck_selector->GetDeck();
    // CheckPlays stands last, so that a missing or invalid deck does not bring up the ad panel.
    if (!deck || !deck->IsValid() || !CheckPlays())
        return;
    deck_selector->ConsumePlay();
    StartMathmaking(GameMode::Ranked, "");
}

// Both devices must arrive at the same group name. Whichever name compares greater goes first: if
// "Bo" is greater than "Ana", both sides build "Bo-Ana". One's own name is refused.
void MainMenu::StartChallenge(const std::string& friend_name) {
    const std::string self = SignedInName();
    if (friend_name == self)
        return;
    const bool self_first = Texts::Compare(self, friend_name) > 0;
    StartMathmaking(GameMode::Casual, self_first ? self + "-" + friend_name : friend_name + "-" + self);
}

// Fills in the launch data before the search begins, because OnMatchmakingDone later adds only the
// game's id and server. Login and remaining plays are not checked here.
void MainMenu::StartMathmaking(GameMode mode, const std::string& group) {
    const auto deck = deck_selector->GetDeck();
    if (starting || !deck)
        return;
    const GameplayData& rules = GameplayData::Get();
    MatchLaunch& launch = GameClient::Launch();
    launch.game_settings.game_type = GameType::Multiplayer;
    launch.game_settings.game_mode = mode;
    launch.game_settings.scene = rules.GetRandomArena();
    launch.player_settings.charDeck = *deck;
    // Without a shared deck, the chosen deck fills both this slot and charDeck.
    launch.player_settings.deck = rules.share_deck ? UserDeckData(*rules.share_deck) : *deck;
    GameClientMatchmaker::Get()->StartMatchmaking(group, launch.game_settings.nb_players);
}

void MainMenu::OnClickCancelMatch() {
    GameClientMatchmaker::Get()->StopMatchmaking();
}

void MainMenu::OnMatchmakingDone(const MatchmakingResult* result) {
    if (!result) {
        // A search that the player stopped still has its connection, or its attempt at one.
        if (!GameClientMatchmaker::IsConnected() && !GameClientMatchmaker::IsConnecting())
            Require("no_server_notice")->Trigger("flash");
        return;
    }
    // A result without success is a progress report: the search goes on and only the number of
    // players is updated.
    if (!result->success) {
        MatchmakingPanel::Get()->SetCount(result->players);
        return;
    }
    // The log gets only the part that MatchUid returns, while the launch below needs the whole id.
    Log::Info("Matchmaking found: True {}/{}", result->server_url,
              Server::SeatTickets::MatchUid(result->game_uid));
    StartGame(GameType::Multiplayer, result->game_uid, result->server_url);
}

// The name is stored first because OnReceiveObserver picks the match by it when the list arrives.
// A running search is stopped, so that it cannot start a different match meanwhile.
void MainMenu::StartObserve(const std::string& friend_name) {
    GameClient::Launch().observe_user = friend_name;
    OnClickCancelMatch();
    GameClientMatchmaker::Get()->RefreshMatchList(friend_name);
}

void MainMenu::OnReceiveObserver(const MatchList& list) {
    // Searches from the back, so the last entry wins: with matches at positions 1 and 4, the one
    // at 4 is observed. If there is none, nothing starts.
    const auto match = std::find_if(list.items.rbegin(), list.items.rend(), [](const auto& item) {
        return item.username == GameClient::Launch().observe_user;
    });
    if (match != list.items.rend())
        StartGame(GameType::Observer, match->game_uid, match->game_url);
}

void MainMenu::StartGame(GameType type, GameMode mode) {
    // Tested before the settings are written, so a late second launch cannot alter those of the
    // first. The next overload does the same for the game type.
    if (starting)
        return;
    GameClient::Launch().game_settings.game_mode = mode;
    StartGame(type, GameTool::GenerateRandomID(), "");
}

void MainMenu::StartGame(GameType type, const std::string& game_uid, const std::string& server_url) {
    if (starting)
        return;
    GameClient::Launch().game_settings.game_type = type;
    StartGame(game_uid, server_url);
}

// Where every launch ends up. The flag is set and tested in one step and is not reset in this
// class, so the first call wins for as long as this hub exists.
void MainMenu::StartGame(const std::string& game_uid, const std::string& server_url) {
    if (std::exchange(starting, true))
        return;
    GameSettings& settings = GameClient::Launch().game_settings;
    settings.game_uid = game_uid;
    settings.server_url = server_url;
    GameClientMatchmaker::Disconnect();
    // The scene is asked of the settings, which therefore have to be complete by now.
    FadeToScene(settings.GetScene());
}

}  // namespace Vyrmane::UI
