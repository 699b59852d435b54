/*
 * Answers what a player may do with a card: play it, move it, attack with it, use its abilities or
 * aim it at something. Playing from the hand and playing a recovered character share one placement
 * check, which branches on the kind of card. Targets given as a slot are first resolved to a
 * player, a card or an empty slot, and then put to the card's own play abilities. Nothing here
 * changes the game.
 */
#include "core/state/game.h"

namespace Vyrmane {
namespace {

bool IsOwnBoardSlot(const Card& card, Slot slot) {
    return slot.IsValid() && slot.p == Slot::GetP(card.player_id);
}

bool IsFightingCharacter(const Game& game, const Card* card) {
    return card && card->CanAttack() && card->Data()->IsCharacter() && game.IsOnBoard(card);
}

// A character in stealth does not shield its player, so a board of nothing but stealthy characters
// leaves the player open to attack.
bool GuardsPlayer(const Card* card) {
    return card->Data()->IsCharacter() && !card->HasStatus(StatusType::Stealth);
}

// The row at `y_min` is the front row. Unlike GuardsPlayer, this does not ask whether the card is
// a character.
bool GuardsBackRow(const Card* card) {
    return card->slot.y == Slot::y_min && !card->HasStatus(StatusType::Stealth);
}

template <class Target>
bool AllPlayAbilitiesAccept(const Game& game, const Card& caster, const Target& target) {
    // Looks for an ability that refuses: of two play-target abilities, one refusal rejects the
    // target. A card without such abilities accepts anything.
    return std::ranges::none_of(caster.GetAbilities(), [&](const AbilityData* ability) {
        return ability->trigger == AbilityTrigger::OnPlay && ability->target == AbilityTarget::PlayTarget &&
               !ability->CanTarget(game, caster, target);
    });
}

bool HasOwnUsableAbility(const Game& game, const Card* card) {
    // The null test lets HasAnyUsableAbility pass the result of an equipment lookup that found
    // nothing.
    return card && std::ranges::any_of(card->GetAbilities(), [&](const AbilityData* ability) {
               return game.CanCastAbility(card, ability) && ability->HasValidSelectTarget(game, *card);
           });
}

}  // namespace

bool Game::CanPlaceCard(const Card& card, Slot slot, bool skip_cost) const {
    // Mana is checked for every kind of card, unless the caller asks to skip the cost.
    if (!skip_cost && !GetOwner(card).CanPayMana(&card)) {
        return false;
    }
    const CardData& definition = *card.Data();
    if (definition.IsBoardCard()) {
        return IsOwnBoardSlot(card, slot) && !IsCardOnSlot(slot);
    }
    if (definition.IsEquipment()) {
        // For equipment the slot has to be occupied, by a character of the same player, whereas a
        // board card needs it free.
        const Card* bearer = GetSlotCard(slot);
        return bearer && bearer->Data()->IsCharacter() && bearer->player_id == card.player_id;
    }
    if (definition.IsRequireTargetSpell()) {
        return IsPlayTargetValid(&card, slot);
    }
    // The slot plays no part from here on. A spell without a required target needs a play ability
    // that can trigger, and other types pass.
    return definition.type != CardType::Spell || CanAnyPlayAbilityTrigger(&card);
}

bool Game::CanPlayCard(const Card* card, Slot slot, bool skip_cost) const {
    // Searches the owner's hand alone, so a card on the board or in a deck is refused before its
    // cost or slot is looked at.
    return card && GetOwner(*card).GetHandCard(card->uid) && CanPlaceCard(*card, slot, skip_cost);
}

bool Game::CanPlayCharacter(const Card* card, Slot slot, bool skip_cost) const {
    if (!card) {
        return false;
    }
    const CardStatus* recovery = card->GetStatus(StatusType::AddManaCost);
    // A recovery status with duration 2 blocks the play, while one with duration 0 does not.
    const bool is_recovering = recovery && recovery->duration > 0;
    return !is_recovering && CanPlaceCard(*card, slot, skip_cost);
}

bool Game::CanMoveCard(const Card* card, Slot slot, bool /*skip_cost*/) const {
    // IsOnBoard is false for null, so it has to stay in front of the calls that dereference the
    // card.
    return IsOnBoard(card) && card->CanMove() && IsOwnBoardSlot(*card, slot) && !IsCardOnSlot(slot);
}

bool Game::CanAttackTarget(const Card* attacker, const Player* target, bool /*skip_cost*/) const {
    return target && IsFightingCharacter(*this, attacker) && attacker->player_id != target->player_id &&
           std::ranges::none_of(target->cards_board, GuardsPlayer);
}

bool Game::CanAttackTarget(const Card* attacker, const Card* target, bool /*skip_cost*/) const {
    if (!IsFightingCharacter(*this, attacker) || !IsOnBoard(target) ||
        attacker->player_id == target->player_id || !target->Data()->IsBoardCard() ||
        target->HasStatus(StatusType::Stealth)) {
        return false;
    }
    // A front row target can be reached by any fighting character. One behind it is shielded while
    // a card without stealth stands in front, unless the attacker flies.
    return target->slot.y == Slot::y_min || attacker->HasStatus(StatusType::Flying) ||
           std::ranges::none_of(GetOwner(*target).cards_board, GuardsBackRow);
}

bool Game::CanCastAbility(const Card* card, const AbilityData* ability) const {
    // Adds two demands to CanSelectAbility: the trigger is Activate, and the card can do activated
    // abilities now.
    return card && ability && ability->trigger == AbilityTrigger::Activate &&
           card->CanDoActivatedAbilities() && CanSelectAbility(card, ability);
}

bool Game::WieldsAbility(const Card* card, const AbilityData* ability) const {
    // All three tests are false for null, so a null card returns here and is not dereferenced
    // below.
    if (!IsHero(card) && !IsOnBoard(card) && !IsEquipped(card)) {
        return false;
    }
    const Card* equipment = GetEquipCard(card->equipped_uid);
    return card->HasAbility(ability) || (equipment && equipment->HasAbility(ability));
}

bool Game::CanSelectAbility(const Card* card, const AbilityData* ability) const {
    return card && ability && card->CanDoAbilities() && GetOwner(*card).CanPayAbility(card, ability) &&
           ability->AreTriggerConditionsMet(*this, *card);
}

bool Game::CanSelectTarget(const Card* caster, const AbilityData* ability, const Card* target) const {
    return caster && ability && IsOnBoard(target) && ability->CanTarget(*this, *caster, *target);
}

bool Game::HasAnyUsableAbility(const Card* card) const {
    // Each card is tested as the caster of its own abilities, so the equipment's cost and
    // conditions are asked of the equipment and not of its bearer.
    return card &&
           (HasOwnUsableAbility(*this, card) || HasOwnUsableAbility(*this, GetEquipCard(card->equipped_uid)));
}

bool Game::CanAnyPlayAbilityTrigger(const Card* card) const {
    // A card with a dynamic mana cost passes without its play conditions being looked at.
    return card && (card->Data()->IsDynamicManaCost() ||
                    card->AreAbilityConditionsMet(AbilityTrigger::OnPlay, *this, *card, *card));
}

bool Game::IsPlayTargetValid(const Card* caster, const Player* target) const {
    return caster && target && AllPlayAbilitiesAccept(*this, *caster, *target);
}

bool Game::IsPlayTargetValid(const Card* caster, const Card* target) const {
    return caster && target && AllPlayAbilitiesAccept(*this, *caster, *target);
}

bool Game::IsPlayTargetValid(const Card* caster, Slot target) const {
    if (target.IsPlayerSlot()) {
        // A slot that names a seat the game does not have gives a null player, which the overload
        // refuses.
        return IsPlayTargetValid(caster, GetPlayer(target.p));
    }
    // An occupied slot is judged by its card, so abilities are asked about the slot itself only
    // when it is empty.
    if (const Card* occupant = GetSlotCard(target)) {
        return IsPlayTargetValid(caster, occupant);
    }
    return caster && AllPlayAbilitiesAccept(*this, *caster, target);
}

}  // namespace Vyrmane
