/*
 * Finds what an ability acts on. The target mode picks the candidates, the target conditions
 * usually thin them out as they are gathered, and the filters then narrow the list one after
 * another. Each kind of target has its own gatherer, which gives an empty list when the mode
 * belongs to another kind. Results live in the caller's scratch lists, and the overloads without
 * scratch return copies. The same conditions also decide where a player may aim and whether a
 * prompt has anything to offer.
 */
#include "core/abilities/ability_data.h"
#include "core/state/game.h"

namespace Vyrmane {
namespace {

// Visits the shared piles first, then five piles of each player in turn, which also fixes the
// order of the targets gathered from them. The cards_character pile is not visited, so card
// selectors do not offer what lies there.
template <class Visit>
void ForEachSearchablePile(const Game& game, Visit visit) {
    visit(game.shared_deck);
    visit(game.shared_discard);
    for (const Player& player : game.players) {
        visit(player.cards_hand);
        visit(player.cards_secret);
        visit(player.cards_board);
        visit(player.cards_equip);
        visit(player.cards_temp);
    }
}

/// The card that a single-card target mode names; null for every other mode.
Card* FindNamedCard(const Game& game, const Card& caster, AbilityTarget target) {
    switch (target) {
        case AbilityTarget::Self:
            // Like every pile, the list refers to the game's mutable cards.
            return const_cast<Card*>(&caster);
        case AbilityTarget::EquippedCard:
            return game.GetEquipPartner(caster);
        case AbilityTarget::AbilityTriggerer:
            return game.GetCard(game.ability_triggerer);
        case AbilityTarget::LastPlayed:
            return game.GetCard(game.last_played);
        case AbilityTarget::LastTargeted:
            return game.GetCard(game.last_target);
        case AbilityTarget::LastDestroyed:
            return game.GetCard(game.last_destroyed);
        case AbilityTarget::LastSummoned:
            return game.GetCard(game.last_summoned);
        default:
            return nullptr;
    }
}

// Each filter works on the result of the one before. It returns its source or fills the other
// scratch list, so targets can move back and forth: with the candidates in list A, the first
// filter may fill B, and the second then reads B and may write to A.
template <class T>
const std::vector<T>& Filtered(const AbilityQuery& query, std::vector<T>& gathered, ListSwap<T>& scratch) {
    std::vector<T>* targets = &gathered;
    for (const auto& filter : query.ability.filters_target) {
        // Filters expect a list that is not empty, so once nothing is left the remaining ones are
        // skipped.
        if (!targets->empty()) {
            targets = &filter->FilterTargets(query, *targets, scratch.GetOther(*targets));
        }
    }
    return *targets;
}

}  // namespace

bool AbilityData::CanTarget(const Game& game, const Card& caster, const Card& candidate) const {
    return !candidate.HasStatus(StatusType::Stealth) && !candidate.HasStatus(StatusType::SpellImmunity) &&
           AreTargetConditionsMet(game, caster, candidate);
}

bool AbilityData::CanTarget(const Game& game, const Card& caster, const Player& candidate) const {
    return AreTargetConditionsMet(game, caster, candidate);
}

bool AbilityData::CanTarget(const Game& game, const Card& caster, Slot candidate) const {
    return AreTargetConditionsMet(game, caster, candidate);
}

bool AbilityData::HasValidSelectTarget(const Game& game, const Card& caster) const {
    using std::ranges::any_of;
    if (target == AbilityTarget::ChoiceSelector) {
        // An option counts when its own trigger conditions hold with the caster as triggerer.
        // Whether it would then find a target is not examined.
        return any_of(chain_abilities, [&](const AbilityData* option) {
            return option->AreTriggerConditionsMet(game, caster);
        });
    }
    if (target == AbilityTarget::CardSelector) {
        const auto is_candidate = [&](const Card* card) {
            return AreTargetConditionsMet(game, caster, *card);
        };
        bool found = false;
        // The walk over the piles cannot be broken off, so found keeps later piles from being
        // searched after the first match.
        ForEachSearchablePile(game,
                              [&](const CardList& pile) { found = found || any_of(pile, is_candidate); });
        return found;
    }
    if (target == AbilityTarget::SelectTarget) {
        // Cards on the board are judged by the game's CanSelectTarget, players and slots by
        // CanTarget. One acceptable target of whichever kind is enough.
        const auto offers_target = [&](const Player& player) {
            return CanTarget(game, caster, player) || any_of(player.cards_board, [&](const Card* card) {
                       return game.CanSelectTarget(&caster, this, card);
                   });
        };
        return any_of(game.players, offers_target) ||
               any_of(Slot::GetAll(), [&](Slot slot) { return CanTarget(game, caster, slot); });
    }
    return true;
}

// The returned list belongs to scratch, so finish with it before gathering again with the same
// lists.
const CardList& AbilityData::GetCardTargets(const Game& game, const Card& caster,
                                            ListSwap<Card*>& scratch) const {
    CardList& targets = scratch.Get();
    const auto consider = [&](Card* card) {
        // A mode that names one card may find none, so null is turned down before the conditions
        // read it.
        if (card && AreTargetConditionsMet(game, caster, *card)) {
            targets.push_back(card);
        }
    };
    const auto consider_pile = [&](const CardList& pile) { std::ranges::for_each(pile, consider); };

    switch (target) {
        // SelectTarget gathers each board card that meets the conditions. CanTarget is not asked,
        // so stealthy and spell-immune cards are in this list too.
        case AbilityTarget::SelectTarget:
        case AbilityTarget::AllCardsBoard:
            std::ranges::for_each(game.players, consider_pile, &Player::cards_board);
            break;
        case AbilityTarget::AllCardsHand:
            std::ranges::for_each(game.players, consider_pile, &Player::cards_hand);
            break;
        case AbilityTarget::CardSelector:
        case AbilityTarget::AllCardsAllPiles:
            ForEachSearchablePile(game, consider_pile);
            break;
        default:
            // A mode that names one card gives a list of one or none. Modes for players, slots or
            // definitions name no card, which leaves the list empty.
            consider(FindNamedCard(game, caster, target));
    }
    return Filtered({game, *this, caster}, targets, scratch);
}

// Gathers the whole target list again and looks for the card by uid, so a selection must pass the
// filters as well as the conditions.
bool AbilityData::IsCardSelectionValid(const Game& game, const Card& caster, const Card& card,
                                       ListSwap<Card*>& scratch) const {
    return FindCard(GetCardTargets(game, caster, scratch), card.uid) != nullptr;
}

const std::vector<Player*>& AbilityData::GetPlayerTargets(Game& game, const Card& caster,
                                                          ListSwap<Player*>& scratch) const {
    std::vector<Player*>& targets = scratch.Get();
    for (Player& player : game.players) {
        const bool is_owner = player.player_id == caster.player_id;
        // PlayerSelf and PlayerOpponent go by the caster's owner alone and skip the target
        // conditions, which only AllPlayers tests. For a caster of player 0 in a match of two,
        // PlayerOpponent gives player 1. The filters apply to all three modes.
        if ((target == AbilityTarget::PlayerSelf && is_owner) ||
            (target == AbilityTarget::PlayerOpponent && !is_owner) ||
            (target == AbilityTarget::AllPlayers && AreTargetConditionsMet(game, caster, player))) {
            targets.push_back(&player);
        }
    }
    return Filtered({game, *this, caster}, targets, scratch);
}

const std::vector<Slot>& AbilityData::GetSlotTargets(const Game& game, const Card& caster,
                                                     ListSwap<Slot>& scratch) const {
    std::vector<Slot>& targets = scratch.Get();
    // Slots are gathered for AllSlots alone. SelectTarget can offer slots in its prompt, yet gives
    // an empty list here.
    if (target == AbilityTarget::AllSlots) {
        std::ranges::copy_if(Slot::GetAll(), std::back_inserter(targets),
                             [&](Slot slot) { return AreTargetConditionsMet(game, caster, slot); });
    }
    return Filtered({game, *this, caster}, targets, scratch);
}

const std::vector<const CardData*>& AbilityData::GetCardDataTargets(
    const Game& game, const Card& caster, ListSwap<const CardData*>& scratch) const {
    std::vector<const CardData*>& targets = scratch.Get();
    // Searches the catalogue of definitions, not the cards of this match. A condition that does
    // not override the CardData question accepts every definition.
    if (target == AbilityTarget::AllCardData) {
        std::ranges::copy_if(
            CardData::GetAll(), std::back_inserter(targets),
            [&](const CardData* definition) { return AreTargetConditionsMet(game, caster, *definition); });
    }
    return Filtered({game, *this, caster}, targets, scratch);
}

std::vector<Card*> AbilityData::GetCardTargets(const Game& game, const Card& caster) const {
    ListSwap<Card*> scratch;
    // Returning by value copies the list out before the local scratch is destroyed; a reference to
    // it would dangle. The three overloads below do the same.
    return GetCardTargets(game, caster, scratch);
}

std::vector<Player*> AbilityData::GetPlayerTargets(Game& game, const Card& caster) const {
    ListSwap<Player*> scratch;
    return GetPlayerTargets(game, caster, scratch);
}

std::vector<Slot> AbilityData::GetSlotTargets(const Game& game, const Card& caster) const {
    ListSwap<Slot> scratch;
    return GetSlotTargets(game, caster, scratch);
}

std::vector<const CardData*> AbilityData::GetCardDataTargets(const Game& game, const Card& caster) const {
    ListSwap<const CardData*> scratch;
    return GetCardDataTargets(game, caster, scratch);
}

}  // namespace Vyrmane
