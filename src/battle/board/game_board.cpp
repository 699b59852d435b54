/*
 * Keeps the card views in step with the match state and plays the ending. Each Update spawns views
 * for board cards that have none, then kills views whose card has left the board, and so needs no
 * messages about single moves. Once the match has ended, EndGame starts PlayEnding, which runs on
 * across later frames.
 */
#include "battle/board/game_board.h"

#include <glm/trigonometric.hpp>

#include "audio/audio_tool.h"
#include "battle/board/board_card.h"
#include "battle/board/game_camera.h"
#include "battle/board/match_state.h"
#include "battle/fx/fx_tool.h"
#include "battle/overlay/end_game_panel.h"
#include "battle/overlay/player_ui.h"
#include "core/content/asset_data.h"

namespace Vyrmane::Client {
namespace {

constexpr float kFullTurnDegrees = 360;
constexpr float kLastBlowSeconds = 1;
constexpr float kFanfareSeconds = 2;
constexpr float kEndMusicVolume = 0.4F;

}  // namespace

VYR_BEHAVIOUR(GameBoard);

void GameBoard::Awake() {
    card_prefab = Authored("card_prefab", "battle/BoardCard");
    card_area = Require("card_area");
}

void GameBoard::Update() {
    const Game* game = ReadyGame();
    if (!game)
        return;
    SpawnNewCards(*game);
    KillLostCards(*game);

    const bool playing = game->state == GameState::Play;
    const bool own_turn = game->current_player == GameClient::Get()->GetPlayerID();
    Node().Set("own_turn", playing && own_turn);
    Node().Set("other_turn", playing && !own_turn);
    if (game->HasEnded())
        EndGame();
}

void GameBoard::SpawnNewCards(const Game& game) {
    for (const Player& player : game.players) {
        for (Card* card : player.cards_board) {
            // Get also finds dying views, so a card that returns within the 1.3 seconds of its old
            // view's death gets a new one only after that view is gone.
            if (BoardCard::Get(card->uid))
                continue;
            Instantiate<BoardCard>(card_prefab, card_area)->SetCard(*card);
            onCardSpawned.Raise(card);
        }
    }
}

void GameBoard::KillLostCards(const Game& game) {
    const auto views = BoardCard::GetAll();
    for (auto each = views.rbegin(); each != views.rend(); ++each) {
        BoardCard& view = **each;
        // Skipping dead views keeps onCardKilled to one call per view, and a pending hit lets the
        // card stand until the delay is over.
        if (view.IsDead() || view.IsDamagedDelayed() || game.GetBoardCard(view.GetCardUID()))
            continue;
        view.Kill();
        // Listeners may receive null, when the state no longer holds the card.
        onCardKilled.Raise(view.GetCard());
    }
}

void GameBoard::EndGame() {
    // Update calls this every frame after the end; the flag lets only the first call through.
    if (const Game* game = KnownGame(); game && !std::exchange(game_ended, true))
        PlayEnding(game->current_player);
}

Task<> GameBoard::PlayEnding(int winner_id) {
    // After the end current_player holds the winner, and an id that matches no player means a tie.
    // A tie has its own effect but shares the sound and music of a defeat.
    const bool tied = !KnownGame()->GetPlayer(winner_id);
    const bool win = !tied && winner_id == GameClient::Get()->GetPlayerID();
    AudioTool::Get().FadeOutMusic("music");
    co_await Seconds(kLastBlowSeconds);

    if (UI::PlayerUI* loser = tied ? nullptr : UI::PlayerUI::Get(/*opponent=*/win))
        loser->Kill();
    const AssetData& assets = AssetData::Get();
    FX::FXTool::DoLastingFX(win ? assets.win_fx : tied ? assets.tied_fx : assets.lose_fx, Vec2(0));
    AudioTool::Get().PlaySFX("ending_sfx", win ? assets.win_audio : assets.defeat_audio);
    AudioTool::Get().PlayMusic("music", win ? assets.win_music : assets.defeat_music, kEndMusicVolume,
                               /*loop=*/false);
    co_await Seconds(kFanfareSeconds);

    if (UI::EndGamePanel* panel = UI::EndGamePanel::Get())
        panel->ShowEnd(winner_id);
}

Vec3 GameBoard::GetAngles() const {
    // Brings each angle into 0 up to but not including 360, so -90 becomes 270.
    return glm::mod(Node().GetRotation(), kFullTurnDegrees);
}

Vec2 GameBoard::GetUp() const {
    const float angle = glm::radians(Node().GetAngle());
    // The up axis turned by the board's angle: 0 degrees gives (0, 1) and 90 gives (-1, 0).
    return {-std::sin(angle), std::cos(angle)};
}

Vec2 GameBoard::RaycastMouseBoard() {
    // A ray that misses the board gives the origin, which callers cannot tell from a real hit
    // there.
    return GameCamera::MouseToRay(Input::GetMousePosition()).MeetBoard().value_or(Vec2(0));
}

}  // namespace Vyrmane::Client
