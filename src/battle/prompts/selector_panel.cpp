/*
 * Ties each prompt to the game's selector state: it may answer only while it is visible and the
 * game waits for its kind, and Update closes it once nothing is being selected.
 */
#include "battle/prompts/selector_panel.h"

#include "battle/board/match_state.h"

namespace Vyrmane::UI {

void SelectorPanel::Awake() {
    UIPanel::Awake();
    BindButton("cancel", this, &SelectorPanel::OnClickCancel);
}

void SelectorPanel::Update() {
    UIPanel::Update();
    const Game* game = Client::ReadyGame();
    // A panel that does not follow the selection, such as a browsed pile, stays open here.
    if (game && game->selector == SelectorType::None && FollowsSelection())
        SetVisible(false);
}

bool SelectorPanel::ShouldShow() const {
    const Game* game = Client::ReadyGame();
    return game && game->selector == kind &&
           game->selector_player_id == Client::GameClient::Get()->GetPlayerID();
}

bool SelectorPanel::CanAnswer() const {
    const Game* game = Client::ReadyGame();
    return IsVisible() && game && game->selector == kind;
}

void SelectorPanel::OnClickCancel() {
    // Otherwise there is nothing to cancel, and the button just closes the panel.
    if (CanAnswer() && FollowsSelection())
        Client::GameClient::Get()->CancelSelection();
    Hide();
}

void SelectorPanel::HideAll() {
    for (SelectorPanel* prompt : GetAll())
        prompt->SetVisible(false);
}

}  // namespace Vyrmane::UI
