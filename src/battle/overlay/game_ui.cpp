/*
 * Drives the battle overlay from the game client's state, refreshed every frame. `Update` first
 * handles what must work without a ready client, namely the connection panel and the menu, and
 * only then the turn button, timer and prompts. Button handlers pass orders to the client and
 * leave the display to the next refresh. Three timers hold things back: one locks the end-turn
 * button after a press, one spaces out the prompts, and the turn clock runs down locally.
 */
#include "battle/overlay/game_ui.h"

#include <fmt/format.h>

#include "audio/audio_tool.h"
#include "battle/board/match_state.h"
#include "battle/overlay/end_game_panel.h"
#include "battle/prompts/card_selector.h"
#include "battle/prompts/select_target_ui.h"
#include "platform/clock.h"
#include "tools/scene_nav.h"
#include "ui/black_panel.h"
#include "ui/match_panels.h"

namespace Vyrmane::UI {
namespace {

using Client::GameClient;

constexpr float kEndTurnLockSeconds = 1;
constexpr float kPromptPauseSeconds = 1;
constexpr float kQuitFadeSeconds = 1;
constexpr float kUnlimitedSeconds = 999;
constexpr int kHurrySeconds = 10;

/// Before the match has begun there is nothing to resign, and no end panel would ever come.
bool QuitMeansResign() {
    // Also false once the match has ended, so the same button then leaves the scene.
    const Game* game = Client::ReadyGame();
    return GameClient::Launch().game_settings.IsOnlinePlayer() && game && game->HasStarted() &&
           !game->HasEnded();
}

}  // namespace

VYR_BEHAVIOUR(GameUI);

void GameUI::Awake() {
    menu_panel = Require<UIPanel>("menu_panel");
    turn_count = Require<Text>("turn_count");
    turn_timer = Require<Text>("turn_timer");
    timeout_animator = Require("timeout_animator");
    timeout_audio = Authored("timeout_audio", "");

    end_turn_button = BindButton("end_turn", this, &GameUI::OnClickNextTurn);
    swap_button = BindButton("swap_observe", this, &GameUI::OnClickSwapObserve);
    quit_btn = BindButton("menu_quit", this, &GameUI::OnClickQuit);
    BindButton("open_menu", this, &GameUI::OnClickMenu);
    BindButton("menu_back", this, &GameUI::OnClickBack);
    // Only a match on this device alone can be started over.
    BindButton("menu_restart", this, &GameUI::OnClickRestart)
        ->SetActive(GameClient::Launch().game_settings.IsOffline());
}

void GameUI::Start() {
    GameClient::Get()->onNewTurn.Add(this, [this] { OnNewTurn(); });
    LoadPanel::Get()->Show(/*instant=*/true);
    // Black covers the scene from the first frame, then goes away to uncover the loading panel,
    // which `Update` keeps up until the match has started.
    BlackPanel::Get()->Show(/*instant=*/true);
    BlackPanel::Get()->Hide();
}

void GameUI::Update() {
    const GameClient& client = *GameClient::Get();
    Game* game = client.GetGameData();
    // Has to come before the readiness test below, since it shows exactly when a started match has
    // a client that is not ready.
    ConnectionPanel::Get()->SetVisible(game && game->HasStarted() && !client.IsReady());
    if (Input::GetKeyDown(Key::Escape))
        menu_panel->Toggle();
    RefreshMenu();
    // Everything after this dereferences `game`, which may still be null above.
    if (!client.IsReady())
        return;

    const bool your_turn = client.IsYourTurn();
    LoadPanel::Get()->SetVisible(!game->HasStarted());
    RefreshEndTurn(*game, your_turn);
    RefreshTimer(*game);
    RefreshPrompts(*game);
    // Runs after `RefreshPrompts`, so outside the player's turn hiding has the last word in the
    // frame.
    if (!your_turn)
        SelectorPanel::HideAll();
}

void GameUI::RefreshMenu() {
    // Uses the same test as `OnClickQuit`, so the label matches what a press will do.
    quit_btn->SetText(QuitMeansResign() ? "认输" : "退出对局");
    swap_button->SetActive(GameClient::Get()->IsObserveMode());
}

void GameUI::RefreshEndTurn(const Game& game, bool your_turn) {
    const bool watching = GameClient::Get()->IsObserveMode();
    // `OnClickNextTurn` sets the timer to 0, so the button stays locked for a second after a press
    // and a double click cannot end two turns. The timer also begins at 0, which locks the first
    // second of play.
    end_turn_button->SetInteractable(your_turn && !watching && end_turn_timer > kEndTurnLockSeconds);
    if (game.HasEnded() || watching)
        end_turn_button->SetText(game.HasEnded() ? "对局结束" : "观战中");
    else
        end_turn_button->SetText(your_turn ? "结束回合" : "对手回合");
    end_turn_timer += Clock::DeltaTime();
}

void GameUI::RefreshTimer(Game& game) {
    turn_count->SetText(fmt::format("回合 {}", game.turn_count));
    turn_timer->SetNumber(RoundToInt(game.turn_timer));
    timeout_animator->SetActive(game.turn_timer < kUnlimitedSeconds);
    if (game.state != GameState::Play)
        return;

    // The server sends the time only now and then; in between, the client's copy runs down by itself.
    if (game.turn_timer > 0)
        game.turn_timer -= Clock::DeltaTime();
    const int time_val = RoundToInt(game.turn_timer);
    timeout_animator->Set("urgent", time_val <= kHurrySeconds);
    // Pulses once for each whole second lost: going from 10.6 to 10.4 changes the rounded value
    // from 11 to 10 and fires, while 10.3 is still 10 and does not. When a new turn raises the
    // time, the value is not below the previous one and nothing fires.
    if (time_val < prev_time_val && time_val <= kHurrySeconds) {
        timeout_animator->Trigger("pulse");
        AudioTool::Get().PlaySFX("time", timeout_audio, 1);
    }
    prev_time_val = time_val;
}

void GameUI::RefreshPrompts(const Game& game) {
    selector_timer += Clock::DeltaTime();
    for (SelectorPanel* prompt : SelectorPanel::GetAll()) {
        const bool should_show = prompt->ShouldShow();
        // A prompt that is already as it should be is left alone. Changing one sets the timer to
        // 0, which makes the rest of this loop skip as well, so at most one prompt changes per
        // pause.
        if (should_show == prompt->IsVisible() || selector_timer <= kPromptPauseSeconds)
            continue;
        selector_timer = 0;
        prompt->SetVisible(should_show);
        // Hands over the ability and the caster that the game is waiting on, which `SetVisible`
        // does not carry.
        if (should_show)
            prompt->Show(AbilityData::Get(game.selector_ability_id), game.GetCard(game.selector_caster_uid));
    }
}

void GameUI::OnNewTurn() {
    // Closes both at once, without the pause that `RefreshPrompts` keeps.
    CardSelector::Get()->Hide();
    SelectTargetUI::Get()->Hide();
}

void GameUI::OnClickNextTurn() {
    GameClient::Get()->EndTurn();
    end_turn_timer = 0;
}

void GameUI::OnClickQuit() {
    if (QuitMeansResign())
        GameClient::Get()->Resign();
    else if (!quitting)
        QuitRoutine("Menu");
    menu_panel->Hide();
}

// The name is taken by value because the routine outlives the call, and a reference would point to
// a string that is gone after the wait.
Task<> GameUI::QuitRoutine(std::string scene) {
    quitting = true;
    BlackPanel::Get()->Show();
    AudioTool::Get().FadeOutMusic("music");
    AudioTool::Get().FadeOutSFX("ambience");
    AudioTool::Get().FadeOutSFX("ending_sfx");
    co_await Seconds(kQuitFadeSeconds);
    // Waits for the fade, as an earlier disconnect could bring up the connection panel while the
    // scene is still visible.
    GameClient::Get()->Disconnect();
    SceneNav::GoTo(scene);
}

void GameUI::OnClickRestart() {
    // The next scene's client cannot connect while this one's connection is up.
    GameClient::Get()->Disconnect();
    SceneNav::RestartLevel();
}

void GameUI::OnClickSwapObserve() {
    GameClient& client = *GameClient::Get();
    client.SetObserverMode(client.GetOpponentPlayerID());
}

bool GameUI::IsUIOpened() {
    // Either panel may be absent from the scene, which counts as closed.
    const CardSelector* picker = CardSelector::Get();
    const EndGamePanel* end_panel = EndGamePanel::Get();
    return (picker && picker->IsVisible()) || (end_panel && end_panel->IsVisible());
}

std::string GameUI::FormatNumber(int value) {
    constexpr int kGroupDigits = 3;
    std::string text = std::to_string(value);
    const int first_digit = value < 0 ? 1 : 0;
    // Works from the right, so inserting a comma does not shift the places still to come: 1234567
    // gets one at 4, then at 1, and stops at -2. For -123 the first place is 1, right after the
    // sign, so no comma is added.
    for (auto at = std::ssize(text) - kGroupDigits; at > first_digit; at -= kGroupDigits)
        text.insert(static_cast<size_t>(at), ",");
    return text;
}

}  // namespace Vyrmane::UI
