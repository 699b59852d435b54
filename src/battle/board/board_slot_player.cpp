/*
 * Makes a player's zone a target and plays the effects that concern that player. The authored
 * opponent flag fixes the side, and the player id is worked out from it whenever it is needed.
 * Start subscribes each zone to the client's events for both players, so every handler first
 * compares ids and ignores the other zone's. IsTarget covers attacks, aimed spells and prompts,
 * and OnPress sends the chosen player to the client.
 */
#include "battle/board/board_slot_player.h"

#include "audio/audio_tool.h"
#include "battle/board/match_state.h"
#include "battle/fx/fx_tool.h"
#include "battle/hand/hand_card.h"
#include "battle/hand/player_controls.h"
#include "battle/overlay/game_ui.h"

namespace Vyrmane::Client {

/// Marks a player's zone in the scene file.
class PlayerAttackZone1 : public Behaviour {};

VYR_BEHAVIOUR(PlayerAttackZone1);
VYR_BEHAVIOUR(BoardSlotPlayer);

BoardSlotPlayer* BoardSlotPlayer::Get(int player_id) {
    // The comparison yields a bool and so calls the other overload. Passing an int here would call
    // this one again without end.
    return Get(player_id != GameClient::Get()->GetPlayerID());
}

BoardSlotPlayer* BoardSlotPlayer::Get(bool opponent) {
    // The family holds every kind of BSlot, so the dynamic_cast filters out board positions. It
    // also makes the outer static_cast valid, and a null result stays null.
    return static_cast<BoardSlotPlayer*>(FindFirst([opponent](const BSlot& slot) {
        const auto* zone = dynamic_cast<const BoardSlotPlayer*>(&slot);
        return zone && zone->opponent == opponent;
    }));
}

int BoardSlotPlayer::GetPlayerID() const {
    return SeatID(opponent);
}

Player* BoardSlotPlayer::GetPlayer() const {
    return ReadyPlayer(opponent);
}

void BoardSlotPlayer::Awake() {
    BSlot::Awake();
    opponent = Authored("opponent", false);
    Node().Pointer().onDown.Add(this, &BoardSlotPlayer::OnPress);
}

void BoardSlotPlayer::Start() {
    GameClient& client = *GameClient::Get();
    client.onPlayerDamaged.Add(this, &BoardSlotPlayer::OnPlayerDamaged);
    client.onAbilityStart.Add(this, &BoardSlotPlayer::OnAbilityStart);
    client.onAbilityTargetPlayer.Add(this, &BoardSlotPlayer::OnAbilityEffect);
}

bool BoardSlotPlayer::IsTarget(const Game& game) const {
    const Player* player = GetPlayer();
    // The viewer's own zone never counts as a target here.
    if (!opponent || !player)
        return false;
    if (IsOwnActionTurn(game) && game.CanAttackTarget(PlayerControls::GetSelectedCard(), player))
        return true;

    // A spell being aimed needs only the viewer's turn, whereas the attack above needs
    // IsOwnActionTurn.
    const HandCard* aiming = HandCard::GetAiming();
    if (aiming && GameClient::Get()->IsYourTurn() && aiming->GetCardData()->IsRequireTargetSpell() &&
        game.IsPlayTargetValid(aiming->GetCard(), player))
        return true;

    if (!IsPickingTarget())
        return false;
    const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
    const Card* caster = game.GetCard(game.selector_caster_uid);
    return ability && caster && ability->AreTargetConditionsMet(game, *caster, *player);
}

void BoardSlotPlayer::OnPress(const PointerEvent& event) {
    if (event.button == MouseButton::Left && IsPickingTarget() && !UI::GameUI::IsUIOpened() &&
        !UI::GameUI::IsOverUILayer("UI"))
        GameClient::Get()->SelectPlayer(GetPlayer());
}

void BoardSlotPlayer::OnAbilityStart(const AbilityData* ability, const Card* caster) {
    // Only spells play their casting effect at the caster's zone; other card types are ignored.
    // OnAbilityEffect has no such limit and goes by the targeted player.
    if (!ability || !caster || caster->player_id != GetPlayerID() || caster->Data()->type != CardType::Spell)
        return;
    FX::FXTool::DoFX(ability->caster_fx, Node().GetWorldPosition());
    AudioTool::Get().PlaySFX("fx", ability->cast_audio);
}

void BoardSlotPlayer::OnAbilityEffect(const AbilityData* ability, const Card* caster, const Player* target) {
    if (!ability || !caster || !target || target->player_id != GetPlayerID())
        return;
    FX::FXTool::DoFX(ability->target_fx, Node().GetWorldPosition());
    FX::FXTool::DoAbilityProjectileFX(*ability, *caster, Node());
    AudioTool::Get().PlaySFX("fx", ability->target_audio);
}

void BoardSlotPlayer::OnPlayerDamaged(const Player* target, int damage) {
    if (target && target->player_id == GetPlayerID())
        FX::FXTool::DoDamageFX(Node(), damage);
}

}  // namespace Vyrmane::Client
