/*
 * Recomputes the bonuses that ongoing abilities grant, then removes the cards that cannot stand
 * without them. UpdateOngoingCards wipes the old results, lets heroes, board cards and equipment
 * apply their abilities, and adds up the status bonuses. Nothing is adjusted step by step, so a
 * bonus vanishes simply because its source is no longer there on the next pass. UpdateOngoingKills
 * relies on those fresh totals and must run second.
 */
#include "core/rules/game_logic.h"

namespace Vyrmane::Gameplay {
namespace {

/// Calls `visit` with each card and player that an ongoing ability can reach, before its conditions.
template <class Visit>
void ForEachOngoingCandidate(Game& game, const AbilityData& ability, Player& owner, Card& caster,
                             Visit visit) {
    const AbilityTarget mode = ability.target;
    if (mode == AbilityTarget::Self) {
        visit(caster);
        return;
    }
    if (mode == AbilityTarget::EquippedCard) {
        if (Card* partner = game.GetEquipPartner(caster)) {
            visit(*partner);
        }
        return;
    }
    const auto visit_pile = [&](const CardList& pile) {
        for (Card* card : pile) {
            visit(*card);
        }
    };
    const bool all_piles = mode == AbilityTarget::AllCardsAllPiles;
    for (Player& player : game.players) {
        // For the owner this matches PlayerSelf, for the others PlayerOpponent. Seats are told
        // apart by address, so `owner` must be an element of game.players and not a copy.
        if (mode == AbilityTarget::AllPlayers ||
            mode == (&player == &owner ? AbilityTarget::PlayerSelf : AbilityTarget::PlayerOpponent)) {
            visit(player);
        }
        if (all_piles || mode == AbilityTarget::AllCardsHand) {
            visit_pile(player.cards_hand);
        }
        if (all_piles || mode == AbilityTarget::AllCardsBoard) {
            visit_pile(player.cards_board);
        }
        if (all_piles) {
            visit_pile(player.cards_equip);
        }
    }
}

/// Discards the cards that pass `test`, last first. A discard may take further cards out of the pile.
template <class Test>
void DiscardWhere(GameLogic& logic, const CardList& pile, Test test) {
    for (size_t index = pile.size(); index-- > 0;) {
        // The pile is live and may shrink under the loop. If discarding index 2 of three cards
        // removes another as well, size is 1, index 1 is skipped and index 0 is still tested.
        if (index < pile.size() && test(pile[index])) {
            logic.DiscardCard(pile[index]);
        }
    }
}

}  // namespace

void GameLogic::UpdateOngoing() {
    UpdateOngoingCards();
    UpdateOngoingKills();
}

void GameLogic::UpdateOngoingCards() {
    // All players are cleared before any ability runs, because an ability of the first player may
    // reach the cards of the second, and a later clear would erase its effect.
    for (Player& player : game_data->players) {
        player.ClearOngoing();
        for (const CardList* pile :
             {&player.cards_board, &player.cards_equip, &player.cards_hand, &player.cards_character}) {
            for (Card* card : *pile) {
                card->ClearOngoing();
            }
        }
        if (player.hero) {
            player.hero->ClearOngoing();  // Or a hero's bonus to itself would grow with every pass.
        }
    }

    for (Player& player : game_data->players) {
        UpdateOngoingAbilities(&player, player.hero);
        for (const CardList* pile : {&player.cards_board, &player.cards_equip}) {
            for (Card* card : *pile) {
                UpdateOngoingAbilities(&player, card);
            }
        }
    }

    // Runs after every ability has been applied, since those abilities can add entries to
    // ongoing_status. An AddAttack of 2 in status and 1 in ongoing_status yields attack_ongoing 3.
    for (Player& player : game_data->players) {
        for (const CardList* pile : {&player.cards_board, &player.cards_hand, &player.cards_character}) {
            for (Card* card : *pile) {
                const auto add_bonus = [&](const CardStatus& status) { AddOngoingStatusBonus(card, status); };
                std::ranges::for_each(card->status, add_bonus);
                std::ranges::for_each(card->ongoing_status, add_bonus);
            }
        }
    }
}

void GameLogic::UpdateOngoingKills() {
    for (const Player& player : game_data->players) {
        // Catches cards that lost an HP bonus: with 2 HP of its own, a bonus of 2 and 3 damage, a
        // card stands at 1 and falls to -1 when the bonus goes.
        DiscardWhere(*this, player.cards_board, [](const Card* card) { return card->GetHP() <= 0; });
        // Equipment is tested after the board, so items whose bearer was just discarded are found
        // in the same sweep.
        DiscardWhere(*this, player.cards_equip,
                     [&](const Card* card) { return !player.GetBearerCard(card); });
    }
}

void GameLogic::UpdateOngoingAbilities(Player* player, Card* card) {
    if (!player || !card || !card->CanDoAbilities()) {
        return;
    }
    Game& game = *game_data;
    for (const AbilityData* ability : card->GetAbilities()) {
        if (ability->trigger != AbilityTrigger::Ongoing || !ability->AreTriggerConditionsMet(game, *card)) {
            continue;
        }
        // The candidate is a card or a player, hence `auto&`, which picks the matching overloads.
        ForEachOngoingCandidate(game, *ability, *player, *card, [&](auto& candidate) {
            if (ability->AreTargetConditionsMet(game, *card, candidate)) {
                ability->DoOngoingEffects(*this, *card, candidate);
            }
        });
    }
}

void GameLogic::AddOngoingStatusBonus(Card* card, const CardStatus& status) {
    if (status.type == StatusType::AddAttack) {
        // Adds instead of assigning, so several sources stack. Status types not named here change
        // no total.
        card->attack_ongoing += status.value;
    } else if (status.type == StatusType::AddHP) {
        card->hp_ongoing += status.value;
    } else if (status.type == StatusType::AddManaCost) {
        card->mana_ongoing += status.value;
    }
}

}  // namespace Vyrmane::Gameplay
