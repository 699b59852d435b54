/*
 * Turns a press on a board card and the release that follows into an order. SelectCard either
 * answers a target prompt or remembers the card; on release, Update sends an ability, a move or an
 * attack for it, depending on what lies under the pointer, and then forgets it whatever came of
 * it.
 */
#include "battle/hand/player_controls.h"

#include "battle/board/b_slot.h"
#include "battle/board/game_board.h"
#include "battle/board/match_state.h"
#include "battle/overlay/ability_button.h"
#include "battle/overlay/warning_text.h"

namespace Vyrmane::Client {
namespace {

constexpr float kButtonReach = 1;  // world units

}  // namespace

VYR_BEHAVIOUR(PlayerControls);

Card* PlayerControls::GetSelectedCard() {
    const BoardCard* view = Get() ? Get()->GetSelected() : nullptr;
    // A dead card's view may still be selected, but it yields no card and so no order.
    return view && !view->IsDead() ? view->GetCard() : nullptr;
}

void PlayerControls::SelectCard(BoardCard& view) {
    const Game* game = ReadyGame();
    const Card* card = view.GetFocusCard();
    if (!game || !card)
        return;
    // A prompt aims at the card itself, never at what it wears.
    if (IsPickingTarget())
        GameClient::Get()->SelectCard(view.GetCard());
    else if (IsOwnActionTurn(*game) && IsOwn(card))
        selected_card = &view;
}

void PlayerControls::Update() {
    if (Input::GetMouseButtonDown(MouseButton::Right))
        UnselectAll();
    if (!Input::GetMouseButtonUp())
        return;
    // The turn may have ended since the card was selected, so it is asked about again.
    if (const Card* card = GetSelectedCard(); card && GameClient::Get()->IsYourTurn())
        ReleaseClick(*card);
    UnselectAll();
}

void PlayerControls::ReleaseClick(const Card& card) {
    GameClient& client = *GameClient::Get();
    const Vec2 point = GameBoard::RaycastMouseBoard();
    // Buttons are looked up before slots, since they can lie over them.
    if (const UI::AbilityButton* button = UI::AbilityButton::GetFocus(point, kButtonReach)) {
        // A greyed button swallows the release, or the card would move to the slot beneath it.
        if (button->IsInteractable())
            client.CastAbility(&card, button->GetAbility());
        return;
    }

    const BSlot* place = BSlot::GetNearest(point);
    if (!place)
        return;
    const Player* player = place->GetPlayer();
    const Card* target = place->GetSlotCard(point);
    // A player or an opposing card means an attack; an empty slot or a card of the same side means
    // a move. Only attacks require CanAttack, so a card that cannot attack may still ask to move.
    const bool attacks = player || (target && target->player_id != card.player_id);
    if (!attacks)
        client.Move(&card, place->GetSlot());
    else if (!card.CanAttack())
        UI::WarningText::ShowExhausted();
    else if (player)
        client.AttackPlayer(&card, player);
    else
        client.AttackTarget(&card, target);
}

}  // namespace Vyrmane::Client
