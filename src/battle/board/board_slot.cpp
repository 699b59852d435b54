/*
 * Ties a position of the scene to a slot of the match and decides when it is a legal target. Awake
 * reads the authored type and place, and GetSlot runs them through Map with the viewer's id on
 * each call, so one scene serves both seats. IsTarget weighs an open prompt, a dragged card and
 * the selected card, while OnPress only answers prompts.
 */
#include "battle/board/board_slot.h"

#include "battle/board/match_state.h"
#include "battle/hand/character_bar.h"
#include "battle/hand/hand_card.h"
#include "battle/hand/player_controls.h"
#include "battle/overlay/game_ui.h"
#include "platform/log.h"

namespace Vyrmane::Client {
namespace {

bool AcceptsDraggedCard(const Game& game, Slot slot) {
    // A card dragged from the character line takes precedence over one dragged from the hand.
    const HeldCard* held = UI::CharacterLine::GetDrag();
    if (!held)
        held = HandCard::GetDrag();
    const Card* card = held ? held->GetCard() : nullptr;
    if (!card)
        return false;
    return card->Data()->IsBoardCard() ? game.CanPlayCharacter(card, slot) : game.CanPlayCard(card, slot);
}

bool AnswersPrompt(const Game& game, Slot slot) {
    const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
    const Card* caster = game.GetCard(game.selector_caster_uid);
    if (!ability || !caster)
        return false;
    // An occupied slot is judged by the card on it, an empty one as a place.
    const Card* occupant = game.GetSlotCard(slot);
    return occupant ? game.CanSelectTarget(caster, ability, occupant)
                    : ability->CanTarget(game, *caster, slot);
}

bool AcceptsSelectedCard(const Game& game, Slot slot) {
    const Card* card = PlayerControls::GetSelectedCard();
    return card && (game.CanMoveCard(card, slot) || game.CanAttackTarget(card, game.GetSlotCard(slot)));
}

}  // namespace

VYR_BEHAVIOUR(BoardSlot);

Slot BoardSlot::Map(BoardSlotType type, SlotXY place, int viewer_id) {
    const bool odd = viewer_id % 2 == 1;
    switch (type) {
        case BoardSlotType::PlayerSelf:
            return {place, viewer_id};
        case BoardSlotType::PlayerOpponent:
            return {place, viewer_id == 0 ? 1 : 0};
        case BoardSlotType::FlipX:
            // Minimum plus maximum minus the value mirrors within the range: with limits 1 and 5,
            // column 2 becomes 4 and column 3 stays.
            return {odd ? Slot::x_min + Slot::x_max - place.x : place.x, place.y, 0};
        case BoardSlotType::FlipY:
            return {place.x, odd ? Slot::y_min + Slot::y_max - place.y : place.y, 0};
        // An authored number that matches no enumerator also ends at the return below, on side 0.
        case BoardSlotType::Fixed:
            break;
    }
    return {place, 0};
}

Slot BoardSlot::GetSlot() const {
    return Map(type, place, GameClient::Get()->GetPlayerID());
}

void BoardSlot::Awake() {
    BSlot::Awake();
    type = static_cast<BoardSlotType>(Authored("slot_type", 0));
    place = {Authored("slot_x", 0), Authored("slot_y", 0)};
    Node().Pointer().onDown.Add(this, &BoardSlot::OnPress);
}

void BoardSlot::Start() {
    // A bad place is only logged; the slot stays in the scene.
    if (!Slot(place, 0).IsValid()) {
        Log::Error(
            "Board Slot X and Y value must be within the min and max set for those values, check Slot script "
            "to change those min/max.");
    }
}

void BoardSlot::Update() {
    BSlot::Update();
    if (const Game* game = ReadyGame()) {
        const bool occupied = game->IsCardOnSlot(GetSlot());
        Node().SetInteractable(!occupied);
        Node().Set("occupied", occupied);
    }
}

bool BoardSlot::IsTarget(const Game& game) const {
    const Slot slot = GetSlot();
    // The prompt is tested before the turn, so a slot can be lit as an answer without IsYourTurn.
    // Drags and selections do need it.
    if (IsPickingTarget() && AnswersPrompt(game, slot))
        return true;
    return GameClient::Get()->IsYourTurn() &&
           (AcceptsDraggedCard(game, slot) || AcceptsSelectedCard(game, slot));
}

void BoardSlot::OnPress(const PointerEvent& event) {
    if (event.button == MouseButton::Left && IsPickingTarget() && !UI::GameUI::IsOverUI() &&
        !ReadyGame()->IsCardOnSlot(GetSlot()))
        GameClient::Get()->SelectSlot(GetSlot());
}

}  // namespace Vyrmane::Client
