/*
 * Tests cards against a type, team and trait, counts the matches in a pile, and reads one stat off
 * a card. Both `Matches` overloads share the type and team test and differ in whether the trait is
 * asked of the card or of its definition. `CountMatches` finds the list first, then runs the card
 * overload over it.
 */
#include "core/abilities/card_match.h"

#include "core/state/game.h"

namespace Vyrmane {
namespace {

bool MatchesTypeAndTeam(const CardMatch& match, const CardData& definition) {
    return (match.has_type == CardType::None || match.has_type == definition.type) &&
           (!match.has_team || match.has_team == definition.team);
}

// The deck and discard lists belong to the game, so `player` makes no difference to them.
const CardList* FindCountedPile(const Game& game, const Player& player, PileType pile) {
    switch (pile) {
        case PileType::Board:
            return &player.cards_board;
        case PileType::Hand:
            return &player.cards_hand;
        case PileType::Secret:
            return &player.cards_secret;
        case PileType::Equipped:
            return &player.cards_equip;
        case PileType::Temp:
            return &player.cards_temp;
        case PileType::Deck:
            return &game.shared_deck;
        case PileType::Discard:
            return &game.shared_discard;
        default:
            return nullptr;
    }
}

}  // namespace

bool CardMatch::Matches(const Card& card) const {
    return MatchesTypeAndTeam(*this, *card.Data()) && (!has_trait || card.HasTrait(has_trait));
}

bool CardMatch::Matches(const CardData& definition) const {
    return MatchesTypeAndTeam(*this, definition) && (!has_trait || definition.HasTrait(has_trait));
}

int CardMatch::CountMatches(const Game& game, const Player& player, PileType pile) const {
    const CardList* cards = FindCountedPile(game, player, pile);
    // A pile without a list counts as 0, so a count condition of `Equal` 0 holds for it.
    if (!cards) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(*cards, [this](const Card* card) { return Matches(*card); }));
}

std::optional<int> GetCardStat(const Card& card, ConditionStatType stat) {
    switch (stat) {
        case ConditionStatType::Attack:
            return card.GetAttack();
        case ConditionStatType::HP:
            return card.GetHP();
        case ConditionStatType::Mana:
            return card.GetMana();
        default:
            // Keeps a missing stat apart from a stat of 0.
            return std::nullopt;
    }
}

}  // namespace Vyrmane
