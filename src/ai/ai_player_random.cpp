/*
 * Plays a seat with two independent tasks started from Update: PlayTurn walks a fixed script and
 * then ends the turn, while AnswerPrompt replies to a selection prompt. CanAct and CanAnswer
 * decide which task may start, and the steps test them again because the game can change during
 * the waits. The picks draw on one seeded rand, so the number and order of draws matter to a
 * repeatable match.
 */
#include "ai/ai_player_random.h"

#include <array>

#include "core/rules/game_logic.h"

namespace Vyrmane::AI {
namespace {

constexpr double kOpeningSeconds = 1.0;
constexpr double kStepSeconds = 0.5;

// The seven steps take 1.0 + 7 × 0.5 = 4.5 seconds before EndTurn. A step that cannot act still
// uses up its half second.
constexpr std::array kTurnScript = {&AIPlayerRandom::PlayCharacter, &AIPlayerRandom::PlayCard,
                                    &AIPlayerRandom::PlayCard,      &AIPlayerRandom::PlayCard,
                                    &AIPlayerRandom::Attack,        &AIPlayerRandom::Attack,
                                    &AIPlayerRandom::AttackPlayer};

}  // namespace

void AIPlayerRandom::Update() {
    // EndTurn does nothing while CanAct fails, so a script can finish with the turn still open;
    // the next one starts here once CanAct holds again.
    if (!turn.IsPending() && CanAct()) {
        turn = PlayTurn();
    }
    if (!selection.IsPending() && CanAnswer()) {
        selection = AnswerPrompt(GetGame().selector);
    }
}

Task<> AIPlayerRandom::PlayTurn() {
    co_await Seconds(kOpeningSeconds);
    for (const auto step : kTurnScript) {
        (this->*step)();
        co_await Seconds(kStepSeconds);
    }
    EndTurn();
}

Task<> AIPlayerRandom::AnswerPrompt(SelectorType type) {
    co_await Seconds(kStepSeconds);
    switch (type) {
        case SelectorType::SelectTarget:
            SelectTarget();
            break;
        case SelectorType::SelectorCard:
            SelectCard();
            break;
        case SelectorType::SelectorChoice:
            SelectChoice();
            break;
        case SelectorType::SelectorCost:
            SelectCost();
            break;
        case SelectorType::None:
            break;
    }
    co_await Seconds(kStepSeconds);
    CancelSelect();  // The answer may have been refused.
}

bool AIPlayerRandom::CanAct() const {
    return CanPlay() && GetGame().IsPlayerActionTurn(GetSeat());
}

bool AIPlayerRandom::CanAnswer() const {
    return CanPlay() && GetGame().IsPlayerSelectorTurn(GetSeat());
}

void AIPlayerRandom::PlayCharacter() {
    if (!CanAct()) {
        return;
    }
    const Player& seat = *GetSeat();
    Card* card = seat.GetRandomCard(seat.cards_character, rand);
    gameplay.PlayCharacter(card, seat.GetRandomEmptySlot(rand));
}

void AIPlayerRandom::PlayCard() {
    // The hand must hold a card, because the card's data is read below to choose the slot.
    if (!CanAct() || GetSeat()->cards_hand.empty()) {
        return;
    }
    const Player& seat = *GetSeat();
    Card* card = seat.GetRandomCard(seat.cards_hand, rand);
    // The kind of card decides where the slot is drawn from: the whole game for a targeted spell,
    // the seat's occupied slots for equipment, its empty slots for the rest.
    if (card->Data()->IsRequireTargetSpell()) {
        gameplay.PlayCard(card, GetGame().GetRandomSlot(rand));
    } else if (card->Data()->IsEquipment()) {
        gameplay.PlayCard(card, seat.GetRandomOccupiedSlot(rand));
    } else {
        gameplay.PlayCard(card, seat.GetRandomEmptySlot(rand));
    }
}

void AIPlayerRandom::Attack() {
    if (CanAct()) {
        Card* attacker = GetSeat()->GetRandomCard(GetSeat()->cards_board, rand);
        gameplay.AttackTarget(attacker, GetGame().GetRandomBoardCard(rand));
    }
}

void AIPlayerRandom::AttackPlayer() {
    if (CanAct()) {
        Player* target = GetGame().GetRandomPlayer(rand);
        gameplay.AttackPlayer(GetSeat()->GetRandomCard(GetSeat()->cards_board, rand), target);
    }
}

void AIPlayerRandom::EndTurn() {
    // A prompt that is still open belongs to the selection routine, and ending the turn would drop it.
    if (CanAct()) {
        FinishTurn();
    }
}

void AIPlayerRandom::SelectCard() {
    const Game& game = GetGame();
    const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
    const Card* caster = game.GetCard(game.selector_caster_uid);
    if (CanAnswer() && ability && caster) {
        gameplay.SelectCard(GetSeat()->GetRandomCard(ability->GetCardTargets(game, *caster), rand));
    }
}

void AIPlayerRandom::SelectTarget() {
    if (!CanAnswer()) {
        return;
    }
    const AbilityData* ability = AbilityData::Get(GetGame().selector_ability_id);
    // Only an ability whose target is SelectTarget picks from the opponent's board; any other, or
    // none found, picks from the seat's own.
    const bool is_aimed = ability && ability->target == AbilityTarget::SelectTarget;
    if (const Player* side = is_aimed ? GetGame().GetOpponentPlayer(player_id) : GetSeat()) {
        gameplay.SelectCard(side->GetRandomCard(side->cards_board, rand));
    }
}

void AIPlayerRandom::SelectChoice() {
    const AbilityData* ability = AbilityData::Get(GetGame().selector_ability_id);
    if (CanAnswer() && ability && !ability->chain_abilities.empty()) {
        // The upper end is exclusive: three chained abilities give an index from 0 to 2.
        gameplay.SelectChoice(rand.Range(0, static_cast<int>(ability->chain_abilities.size())));
    }
}

void AIPlayerRandom::SelectCost() {
    if (CanAnswer() && GetGame().GetCard(GetGame().selector_caster_uid)) {
        // With no mana this is 0, and Range(0, 1) leaves a cost of 0 as the one possible draw.
        const int most = std::clamp(GetSeat()->mana, 0, Gameplay::GameLogic::kMaxSelectedCost);
        gameplay.SelectCost(rand.Range(0, most + 1));
    }
}

void AIPlayerRandom::CancelSelect() {
    // Tests CanPlay rather than CanAnswer, so the call also goes out when the answer has already
    // closed the prompt.
    if (CanPlay()) {
        gameplay.CancelSelection();
    }
}

}  // namespace Vyrmane::AI
