/*
 * Offers a player's actions as plain data, lists those that are legal now, and carries them out on
 * an engine. The listing builds no rules of its own: it tries candidates against the game's own
 * checks and keeps those that pass. An open prompt narrows the list to its answers and cancelling;
 * otherwise it holds ending the turn, plays, attacks, moves and casts. Cards are stored by uid and
 * looked up again when an action is applied, so an action listed on one game also fits a copy.
 */
#include "support/core/test_action.h"

#include <climits>

namespace Vyrmane::Testing {
namespace {

using Actions = std::vector<TestAction>;

// Needs an open prompt whose caster is still in the game, since the caster is dereferenced at
// once. The cost and choice prompts return early; the rest of the method serves the card and
// target prompts.
void AddAnswers(const Game& game, Actions& actions) {
    const Card& caster = *game.GetCard(game.selector_caster_uid);
    const AbilityData* ability = AbilityData::Get(game.selector_ability_id);
    if (game.selector == SelectorType::SelectorCost) {
        // Both ends count: with 3 mana and a cap no lower than that, the answers are 0, 1, 2 and
        // 3.
        for (int cost = 0;
             cost <= std::min(game.GetOwner(caster).mana, Gameplay::GameLogic::kMaxSelectedCost); ++cost) {
            actions.push_back({.type = GameAction::SelectCost, .value = cost});
        }
        return;
    }
    if (game.selector == SelectorType::SelectorChoice) {
        // The value is the position in chain_abilities, not among the options offered. If the
        // middle one of three cannot be selected, the values listed are 0 and 2.
        for (int index = 0; index < std::ssize(ability->chain_abilities); ++index) {
            if (game.CanSelectAbility(&caster, ability->chain_abilities[index])) {
                actions.push_back({.type = GameAction::SelectChoice, .value = index});
            }
        }
        return;
    }
    // Only a target prompt can be answered with a player or a slot, and only there must a card
    // also pass CanTarget. For a card prompt, GetCardTargets alone decides.
    const bool is_aimed = game.selector == SelectorType::SelectTarget;
    for (const Card* card : ability->GetCardTargets(game, caster)) {
        if (!is_aimed || ability->CanTarget(game, caster, *card)) {
            actions.push_back({.type = GameAction::SelectCard, .target_uid = card->uid});
        }
    }
    for (const Player& player : game.players) {
        if (is_aimed && ability->CanTarget(game, caster, player)) {
            actions.push_back({.type = GameAction::SelectPlayer, .value = player.player_id});
        }
    }
    for (const Slot slot : Slot::GetAll()) {
        // An occupied slot is left out, as aiming there is covered by the card that stands on it.
        if (is_aimed && !game.IsCardOnSlot(slot) && ability->CanTarget(game, caster, slot)) {
            actions.push_back({.type = GameAction::SelectSlot, .slot = slot});
        }
    }
}

void AddPlays(const Game& game, const Player& player, Actions& actions) {
    // The slots made from the two seat numbers come first, because cards that need no place on the
    // board are tried on player slots alone.
    std::vector<Slot> slots = {Slot(0), Slot(1)};
    slots.insert(slots.end(), Slot::GetAll().begin(), Slot::GetAll().end());
    for (const Slot slot : slots) {
        for (const Card* card : player.cards_hand) {
            // Without this test, a card that ignores its slot could be listed again for each board
            // slot and would then be drawn far too often by a random pick.
            const bool needs_slot = card->Data()->IsBoardCard() || card->Data()->IsRequireTarget();
            if ((needs_slot || slot.IsPlayerSlot()) && game.CanPlayCard(card, slot)) {
                actions.push_back({GameAction::PlayCard, card->uid, slot});
            }
        }
        for (const Card* card : player.cards_character) {
            if (game.CanPlayCharacter(card, slot)) {
                actions.push_back({GameAction::PlayCharacter, card->uid, slot});
            }
        }
    }
}

void AddBoardActions(const Game& game, const Card* card, Actions& actions) {
    const Player* opponent = game.GetOpponentPlayer(card->player_id);
    for (const Card* target : opponent->cards_board) {
        if (game.CanAttackTarget(card, target)) {
            actions.push_back({.type = GameAction::Attack, .card_uid = card->uid, .target_uid = target->uid});
        }
    }
    if (game.CanAttackTarget(card, opponent)) {
        actions.push_back(
            {.type = GameAction::AttackPlayer, .card_uid = card->uid, .value = opponent->player_id});
    }
    // Moves are free and many, so only those between the rows are listed, lest they crowd out the rest.
    const Slot other_row(card->slot.x, Slot::y_min + Slot::y_max - card->slot.y, card->slot.p);
    // Subtracting from the sum of the limits swaps the rows. Were they numbered 1 and 2, a card in
    // row 1 would get 1 + 2 - 1 = 2 and one in row 2 would get 1, with x and p kept.
    if (game.CanMoveCard(card, other_row)) {
        actions.push_back({GameAction::Move, card->uid, other_row});
    }
}

// The abilities come from the source, but the action names the caster. The two differ for
// equipment, whose abilities are cast by the card that bears it.
void AddCasts(const Game& game, const Card* caster, const Card& source, Actions& actions) {
    for (const AbilityData* ability : source.GetAbilities()) {
        if (game.CanCastAbility(caster, ability) && game.WieldsAbility(caster, ability)) {
            actions.push_back({.type = GameAction::CastAbility, .card_uid = caster->uid, .ability = ability});
        }
    }
}

}  // namespace

// Checks no legality itself and leaves that to the engine, so arbitrary actions can go through
// here too. The meaning of the value depends on the type: a seat, an option's position or a cost.
// A type without a case does nothing.
void TestAction::Apply(Gameplay::GameLogic& logic) const {
    Game& game = *logic.GetGameData();
    Card* card = game.GetCard(card_uid);
    switch (type) {
        case GameAction::PlayCard:
            return logic.PlayCard(card, slot);
        case GameAction::PlayCharacter:
            return logic.PlayCharacter(card, slot);
        case GameAction::Move:
            return logic.MoveCard(card, slot);
        case GameAction::Attack:
            return logic.AttackTarget(card, game.GetCard(target_uid));
        case GameAction::AttackPlayer:
            return logic.AttackPlayer(card, game.GetPlayer(value));
        case GameAction::CastAbility:
            return logic.CastAbility(card, ability);
        case GameAction::SelectCard:
            return logic.SelectCard(game.GetCard(target_uid));
        case GameAction::SelectPlayer:
            return logic.SelectPlayer(game.GetPlayer(value));
        case GameAction::SelectSlot:
            return logic.SelectSlot(slot);
        case GameAction::SelectChoice:
            return logic.SelectChoice(value);
        case GameAction::SelectCost:
            return logic.SelectCost(value);
        case GameAction::CancelSelect:
            return logic.CancelSelection();
        case GameAction::EndTurn:
            return logic.NextStep();
    }
}

std::vector<TestAction> ListLegalActions(const Game& game) {
    if (game.selector != SelectorType::None) {
        Actions actions = {{GameAction::CancelSelect}};
        AddAnswers(game, actions);
        return actions;
    }
    Actions actions = {{GameAction::EndTurn}};
    const Player& player = *game.GetActivePlayer();
    AddPlays(game, player, actions);
    for (const Card* card : player.cards_board) {
        AddBoardActions(game, card, actions);
    }
    // Goes over all of the player's cards, not just the board, so the cast checks decide which
    // places an ability may be used from.
    for (const Card* card : player.cards_all) {
        AddCasts(game, card, *card, actions);
        if (const Card* equipment = game.GetEquipCard(card->equipped_uid)) {
            AddCasts(game, card, *equipment, actions);
        }
    }
    return actions;
}

TestAction MakeArbitraryAction(const Game& game, Random& random) {
    // Ending the turn and cancelling are in neither list, so a caller that wants the game to move
    // on must do that itself.
    static constexpr uint16_t kTurnActions[] = {GameAction::PlayCard,     GameAction::PlayCharacter,
                                                GameAction::Move,         GameAction::Attack,
                                                GameAction::AttackPlayer, GameAction::CastAbility};
    static constexpr uint16_t kAnswers[] = {GameAction::SelectCard, GameAction::SelectPlayer,
                                            GameAction::SelectSlot, GameAction::SelectChoice,
                                            GameAction::SelectCost};
    // Repeats act as weights: 9 of the 14 entries are 0, 1 or 2, which often name a real seat,
    // option or slot part. The extremes probe range checks and arithmetic that could overflow.
    static constexpr int kNumbers[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 3, -1, 10, INT_MIN, INT_MAX};
    const auto cards = game.Cards().All();
    // The server lets only answers through while a prompt is open.
    const bool is_answer = game.selector != SelectorType::None || random.Range(0, 4) == 0;
    // Each part is drawn on its own, so the card, slot and ability need not fit together. Braced
    // initializers run in order, which keeps the draws repeatable for a given seed.
    return {.type = is_answer ? random.Pick(kAnswers) : random.Pick(kTurnActions),
            .card_uid = random.Pick(cards)->uid,
            .slot = {random.Pick(kNumbers), random.Pick(kNumbers), random.Pick(kNumbers)},
            .target_uid = random.Pick(cards)->uid,
            .value = random.Pick(kNumbers),
            .ability = random.Pick(AbilityData::GetAll())};
}

}  // namespace Vyrmane::Testing
