/*
 * Puts numbers on positions and actions for the search. A position is worth one seat's total less
 * the other's, plus noise. An action gets a score, which decides whether it is explored, and a
 * sort key, which decides when in a turn it may come. Only the valuation of positions draws random
 * numbers, so the same game and action give the same score and key each time.
 */
#include "ai/ai_heuristic.h"

#include <array>
#include <cstdlib>

#include "ai/ai_heuristic_play_card.h"

namespace Vyrmane::AI {
namespace {

// What one of each is worth in a position.
constexpr int kBoardCardValue = 20;
constexpr int kSecretCardValue = 10;
constexpr int kHandCardValue = 5;
constexpr int kKillValue = 5;
constexpr int kPlayerHPValue = 4;
constexpr int kCardAttackValue = 3;
constexpr int kCardHPValue = 2;
constexpr int kCardStatusValue = 15;
// Has to dwarf ordinary totals, because `IsWin` recognises a decided game by size alone.
constexpr int kWinValue = 100'000;
constexpr int kWinValuePerTurn = 1'000;

constexpr std::array kNoiseByLevel = {200, 100, 75, 50, 40, 30, 20, 10, 5, 0};

// The scores of actions, before what their cards add.
constexpr int kOtherScore = 100;
constexpr int kAbilityScore = 200;
constexpr int kBoardCardScore = 200;
constexpr int kCrowdingPenalty = 30;
constexpr int kAttackScore = 150;
constexpr int kKillingAttackScore = 300;
constexpr int kPlayerAttackScore = 200;
constexpr int kWinningAttackScore = 500;

/// The kinds of action in the order that a turn takes them. Each owns a range of keys.
enum class Stage {
    Character = 0,
    Spell = 1,
    Ability = 2,
    Move = 3,
    Attack = 4,
    AttackPlayer = 5,
    BoardCard = 7
};
// A key is laid out in decimal as the stage, two digits for the card and two for the target, so a
// card's part must stay below 100.
constexpr int kKeysPerCard = 100;
constexpr int kKeysPerStage = kKeysPerCard * kKeysPerCard;

int ValueOf(const std::vector<CardStatus>& statuses) {
    int value = 0;
    for (const CardStatus& status : statuses) {
        if (const StatusData* definition = status.Data()) {
            value += kCardStatusValue * definition->hvalue;
        }
    }
    return value;
}

int ValueOf(const Player* player, int turn_depth) {
    if (!player) {
        return 0;
    }
    const auto count = [](const CardList& pile) { return static_cast<int>(pile.size()); };
    int value = kPlayerHPValue * player->hp + kKillValue * player->kill_count +
                kHandCardValue * count(player->cards_hand) + kSecretCardValue * count(player->cards_secret) +
                kBoardCardValue * (count(player->cards_board) + count(player->cards_equip));
    for (const Card* card : player->cards_board) {
        value += kCardAttackValue * card->GetAttack() + kCardHPValue * card->GetHP() + ValueOf(card->status) +
                 ValueOf(card->ongoing_status);
    }
    // A dead player adds -99,000 at turn depth 1 and -98,000 at depth 2. The penalty shrinks with
    // depth, so a quick win beats a slow one and a late defeat beats an early one.
    return player->IsDead() ? value - kWinValue + kWinValuePerTurn * turn_depth : value;
}

int ScoreAttack(const Card* attacker, const Card* target) {
    if (!attacker || !target) {
        return kAttackScore;
    }
    const int attack = attacker->GetAttack();
    // An attack of 5 on a card with 2 attack and 5 hp scores 10 + 15 + 300 = 325. If the target
    // had 6 hp, it would be 175.
    return 5 * target->GetAttack() + 3 * attack +
           (attack >= target->GetHP() ? kKillingAttackScore : kAttackScore);
}

int ScoreAttack(const Card* attacker, const Player* target) {
    if (!attacker || !target) {
        return kPlayerAttackScore;
    }
    const int attack = attacker->GetAttack();
    return 10 * attack - target->hp + (attack >= target->hp ? kWinningAttackScore : kPlayerAttackScore);
}

Stage GetStage(uint16_t type, const Card* card) {
    switch (type) {
        case GameAction::PlayCard:
            return card && !card->Data()->IsBoardCard() ? Stage::Spell : Stage::BoardCard;
        case GameAction::CastAbility:
            return Stage::Ability;
        case GameAction::Move:
            return Stage::Move;
        case GameAction::Attack:
            return Stage::Attack;
        case GameAction::AttackPlayer:
            return Stage::AttackPlayer;
        default:
            return Stage::Character;
    }
}

int KeyOf(const Card* card) {
    // Different cards can share a key. The search lets equal keys follow each other, so a clash
    // merely leaves both orders open.
    return card ? card->Hash() % kKeysPerCard : 0;
}

}  // namespace

int AIHeuristic::GetHeuristicModifier(int level) {
    return kNoiseByLevel[std::clamp<int>(level, 1, kNoiseByLevel.size()) - 1];
}

int AIHeuristic::CalculateHeuristic(const Game& game, const NodeState& node) {
    return CalculateHeuristic(game, node, game.GetPlayer(ai_player_id), game.GetOpponentPlayer(ai_player_id));
}

int AIHeuristic::CalculateHeuristic(const Game& /*game*/, const NodeState& node, const Player* own,
                                    const Player* opponent) {
    return ValueOf(own, node.tdepth) - ValueOf(opponent, node.tdepth) +
           random_gen.Range(-heuristic_modifier, heuristic_modifier);
}

int AIHeuristic::CalculateActionScore(const Game& game, const AIAction& action) const {
    switch (action.type) {
        case GameAction::PlayCard:
            return ScorePlayCard(game, action);
        case GameAction::CastAbility:
            return kAbilityScore;
        case GameAction::Attack:
            return ScoreAttack(game.GetCard(action.card_uid), game.GetCard(action.target_uid));
        case GameAction::AttackPlayer:
            return ScoreAttack(game.GetCard(action.card_uid), game.GetPlayer(action.target_player_id));
        case GameAction::CancelSelect:
        case GameAction::EndTurn:
            // Zero is not negative, so these survive the search's filter, but they rank behind
            // whatever scores above 0.
            return 0;
        default:
            return kOtherScore;
    }
}

int AIHeuristic::ScorePlayCard(const Game& game, const AIAction& action) const {
    const Card* card = game.GetCard(action.card_uid);
    const Player* own = game.GetPlayer(ai_player_id);
    if (card && own && card->Data()->IsBoardCard()) {
        // With 6 cards on the board this is 20; with 7 it is -10, and the search drops the play.
        return kBoardCardScore - kCrowdingPenalty * static_cast<int>(own->cards_board.size());
    }
    return AIHeuristicPlayCard::CalculateCardScore(game, card, action, ai_player_id);
}

int AIHeuristic::CalculateActionSort(const Game& game, const AIAction& action) {
    // A child node takes its action's key as its minimum, so a key of 0 also restarts the order
    // for whatever follows.
    if (action.type == GameAction::EndTurn || game.selector != SelectorType::None) {
        return 0;
    }
    const Card* card = game.GetCard(action.card_uid);
    // An attack by a card with key 37 on a target with key 5 gives 40,000 + 3,700 + 5 + 1 =
    // 43,706. The final 1 keeps the smallest key above 0, which marks the actions that are exempt
    // from the order.
    return static_cast<int>(GetStage(action.type, card)) * kKeysPerStage + KeyOf(card) * kKeysPerCard +
           KeyOf(game.GetCard(action.target_uid)) + 1;
}

bool AIHeuristic::IsWin(const NodeState& node) {
    // When both players are dead the two penalties cancel, which leaves only the ordinary
    // difference.
    return std::abs(node.hvalue) > kWinValue / 2;
}

}  // namespace Vyrmane::AI
