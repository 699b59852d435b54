/*
 * Turns a stored action into one call on the rules engine, or into a line of text. Both look the
 * uids up at the time of use: `Apply` in whichever game the engine currently holds, `GetText` in
 * the one passed in. The caller of `Apply` therefore has to point the engine at the right copy
 * first.
 */
#include "ai/ai_action.h"

#include <fmt/core.h>

#include "core/rules/game_logic.h"

namespace Vyrmane::AI {

const AIAction AIAction::None;

void AIAction::Apply(Gameplay::GameLogic& logic, int actor) const {
    Game& game = *logic.GetGameData();
    // Everything is looked up before the switch, whatever the type. The branch taken decides which
    // of these pointers and fields count.
    Card* card = game.GetCard(card_uid);
    Card* target = game.GetCard(target_uid);
    Player* target_player = game.GetPlayer(target_player_id);
    switch (type) {
        case GameAction::PlayCard:
            return logic.PlayCard(card, slot);
        case GameAction::PlayCharacter:
            return logic.PlayCharacter(card, slot);
        case GameAction::Attack:
            return logic.AttackTarget(card, target);
        case GameAction::AttackPlayer:
            return logic.AttackPlayer(card, target_player);
        case GameAction::Move:
            return logic.MoveCard(card, slot);
        case GameAction::CastAbility:
            return logic.CastAbility(card, ability_id);
        case GameAction::SelectCard:
            return logic.SelectCard(target);
        case GameAction::SelectPlayer:
            return logic.SelectPlayer(target_player);
        case GameAction::SelectSlot:
            return logic.SelectSlot(slot);
        case GameAction::SelectChoice:
            return logic.SelectChoice(value);
        case GameAction::SelectCost:
            return logic.SelectCost(value);
        case GameAction::CancelSelect:
            return logic.CancelSelection();
        case GameAction::EndTurn:
            return logic.EndTurn();
        case GameAction::Resign:
            // The seat that resigns is `actor`, so the other one is passed: 1 for seat 0, and 0
            // for seat 1.
            return logic.EndGame(actor == 0 ? 1 : 0);
        default:
            return;
    }
}

std::string AIAction::GetText(const Game& game) const {
    std::string text = GameAction::GetString(type);
    if (const Card* card = game.GetCard(card_uid)) {
        text += " card " + card->card_id;
    }
    if (const Card* target = game.GetCard(target_uid)) {
        text += " target " + target->card_id;
    }
    if (slot != Slot::None) {
        text += fmt::format(" slot {}-{}", slot.x, slot.p);
    }
    if (ability_id) {
        text += " ability " + ability_id->id;
    }
    // Both the default of -1 and an option or cost of 0 stay out of the text.
    if (value > 0) {
        text += fmt::format(" value {}", value);
    }
    return text;
}

}  // namespace Vyrmane::AI
