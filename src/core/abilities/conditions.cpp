/*
 * Decides whether an ability may trigger and whether a card, player, slot or definition is a fit
 * target for it. An override usually works out one fact or number from the target, the caster or
 * the game, then hands it to `CompareBool` or `CompareInt` with the condition's operator. Where
 * the question has no answer, as with a stat that players lack, the result is false before the
 * operator is applied, so negating the condition does not make it pass. Several overloads only
 * turn their target into another kind, such as a card into its slot or owner, and forward to the
 * overload that does the work.
 */
#include "core/abilities/conditions.h"

#include <optional>

#include "core/state/game.h"

namespace Vyrmane {
namespace {

/// Nothing for a pile that cannot be asked about.
std::optional<bool> IsInPile(const Game& game, const Card& card, PileType pile) {
    switch (pile) {
        case PileType::Board:
            return game.IsOnBoard(&card);
        case PileType::Hand:
            return game.IsInHand(&card);
        case PileType::Deck:
            return game.IsInDeck(&card);
        case PileType::Discard:
            return game.IsInDiscard(&card);
        case PileType::Secret:
            return game.IsInSecret(&card);
        case PileType::Equipped:
            return game.IsEquipped(&card);
        case PileType::Temp:
            return game.IsInTemp(&card);
        default:
            return std::nullopt;
    }
}

// Players answer for HP and mana only, so a condition on `Attack` fails for every player.
std::optional<int> GetPlayerStat(const Player& player, ConditionStatType stat) {
    switch (stat) {
        case ConditionStatType::HP:
            return player.hp;
        case ConditionStatType::Mana:
            return player.mana;
        default:
            return std::nullopt;
    }
}

// A missing stat fails under every operator. `Attack` `Equal` 0 is false for a player, where
// reading the missing stat as 0 would make it true.
bool CompareStat(std::optional<int> stat, ConditionOperatorInt oper, int value) {
    return stat && ConditionData::CompareInt(*stat, oper, value);
}

bool HasStatusAtLeast(const Combatant& target, StatusType type, int value) {
    // The presence test matters when `value` is 0, its default: the comparison alone would then
    // pass at a value of 0 and say nothing about having the status.
    return target.HasStatus(type) && target.GetStatusValue(type) >= value;
}

}  // namespace

bool ConditionCardData::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    // Compares definitions by pointer, so every card made from `card_type` matches, not one single
    // card in the match.
    return CompareBool(card.Data() == card_type, oper);
}

bool ConditionCardPile::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    const std::optional<bool> is_there = IsInPile(query.game, card, type);
    return is_there && CompareBool(*is_there, oper);
}

bool ConditionCardPile::IsTargetConditionMet(const AbilityQuery&, Slot slot) const {
    // No card is looked up, so an empty slot passes as well as an occupied one.
    return type == PileType::Board && slot != Slot::None;
}

bool ConditionCardType::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    // The operator applies to the joint result. Negated, it accepts a card that misses any one
    // criterion, such as one of the right type but the wrong team.
    return CompareBool(Matches(card), oper);
}

bool ConditionCardType::IsTargetConditionMet(const AbilityQuery&, const CardData& definition) const {
    return Matches(definition);
}

bool ConditionCount::IsTriggerConditionMet(const AbilityQuery& query) const {
    int count = 0;
    // Each test rules out the opposite side, so `Both` enters both branches. With 3 matches in the
    // caster's hand and 2 in the opponent's the count is 5; with 4 in the shared deck it is 8.
    if (target != ConditionPlayerType::Opponent) {
        count += CountMatches(query.game, query.game.GetOwner(query.caster), pile);
    }
    if (target != ConditionPlayerType::Self) {
        count += CountMatches(query.game, *query.game.GetOpponentPlayer(query.caster.player_id), pile);
    }
    return CompareInt(count, oper, value);
}

bool ConditionDamaged::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    return CompareBool(card.damage > 0, oper);
}

bool ConditionDamaged::IsTargetConditionMet(const AbilityQuery&, const Player& player) const {
    // A player is judged by current against maximum HP: 18 of 20 is damaged, while HP at or above
    // the maximum is not.
    return CompareBool(player.hp < player.hp_max, oper);
}

bool ConditionDeckbuilding::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    return IsTargetConditionMet(query, *card.Data());
}

bool ConditionDeckbuilding::IsTargetConditionMet(const AbilityQuery&, const CardData& definition) const {
    return CompareBool(definition.deckbuilding, oper);
}

bool ConditionEquipped::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    return CompareBool(!card.equipped_uid.empty(), oper);
}

bool ConditionExhaust::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    return CompareBool(card.exhausted, oper);
}

bool ConditionExhaust::IsTargetConditionMet(const AbilityQuery&, const Player&) const {
    // A player counts as not exhausted instead of being refused outright, so a negated condition
    // still lets players through.
    return CompareBool(false, oper);
}

bool ConditionExhaust::IsTargetConditionMet(const AbilityQuery&, Slot) const {
    // The card on the slot is not consulted: a slot that holds an exhausted card also counts as
    // not exhausted.
    return CompareBool(false, oper);
}

bool ConditionOnce::IsTriggerConditionMet(const AbilityQuery& query) const {
    return !query.game.WasAbilityPlayed(query.ability);
}

bool ConditionOwner::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    return CompareBool(card.player_id == query.caster.player_id, oper);
}

bool ConditionOwner::IsTargetConditionMet(const AbilityQuery& query, const Player& player) const {
    return CompareBool(player.player_id == query.caster.player_id, oper);
}

bool ConditionOwner::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    // A slot stores a side, not a player id, so the caster's id is converted before the two are
    // compared.
    return CompareBool(slot.p == Slot::GetP(query.caster.player_id), oper);
}

bool ConditionOwnerAI::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    // For a human seat this is true whatever `oper` says. The seat tested is that of the caster's
    // owner, not the target's. The qualified call is needed: an unqualified one would dispatch
    // back to this override and recurse without end.
    return !query.game.GetOwner(query.caster).is_ai || ConditionOwner::IsTargetConditionMet(query, card);
}

bool ConditionOwnerAI::IsTargetConditionMet(const AbilityQuery& query, const Player& player) const {
    return !query.game.GetOwner(query.caster).is_ai || ConditionOwner::IsTargetConditionMet(query, player);
}

bool ConditionOwnerAI::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    return !query.game.GetOwner(query.caster).is_ai || ConditionOwner::IsTargetConditionMet(query, slot);
}

bool ConditionPlayerStat::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    // Reads the owner's stat, never the card's own: `Mana` here is the player's mana, while
    // `ConditionStat` would read the card's.
    return IsTargetConditionMet(query, query.game.GetOwner(card));
}

bool ConditionPlayerStat::IsTargetConditionMet(const AbilityQuery&, const Player& player) const {
    return CompareStat(GetPlayerStat(player, type), oper, value);
}

bool ConditionRolled::IsTriggerConditionMet(const AbilityQuery& query) const {
    return CompareInt(query.game.rolled_value, oper, value);
}

bool ConditionRolled::IsTargetConditionMet(const AbilityQuery& query, const Card&) const {
    // The roll is the same for all targets, so this passes or refuses them together: with `Equal`
    // 6, a roll of 5 leaves no legal target.
    return IsTriggerConditionMet(query);
}

bool ConditionRolled::IsTargetConditionMet(const AbilityQuery& query, const Player&) const {
    return IsTriggerConditionMet(query);
}

bool ConditionRolled::IsTargetConditionMet(const AbilityQuery& query, Slot) const {
    return IsTriggerConditionMet(query);
}

bool ConditionSelectedValue::IsTriggerConditionMet(const AbilityQuery& query) const {
    return CompareInt(query.game.selected_value, oper, value);
}

bool ConditionSelf::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    // Compares addresses, so another card with the same definition is not the caster, and neither
    // is a copy of the caster itself.
    return CompareBool(&card == &query.caster, oper);
}

bool ConditionSelf::IsTargetConditionMet(const AbilityQuery& query, const Player& player) const {
    return CompareBool(player.player_id == query.caster.player_id, oper);
}

bool ConditionSelf::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    return CompareBool(slot == query.caster.slot, oper);
}

bool ConditionSlotDist::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    return IsTargetConditionMet(query, card.slot);
}

bool ConditionSlotDist::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    const Slot origin = query.caster.slot;
    // Both measures start from the caster's slot. There is no operator, so the condition can ask
    // for nearness but not for distance.
    return diagonals ? origin.IsInDistance(slot, distance) : origin.IsInDistanceStraight(slot, distance);
}

bool ConditionSlotEmpty::IsTargetConditionMet(const AbilityQuery&, const Card&) const {
    // Cards and players are never an empty slot, so they pass only when the condition is negated.
    return CompareBool(false, oper);
}

bool ConditionSlotEmpty::IsTargetConditionMet(const AbilityQuery&, const Player&) const {
    return CompareBool(false, oper);
}

bool ConditionSlotEmpty::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    return CompareBool(!query.game.IsCardOnSlot(slot), oper);
}

bool ConditionSlotRange::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    return IsTargetConditionMet(query, card.slot);
}

bool ConditionSlotRange::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    const Slot origin = query.caster.slot;
    // The axes are tested one by one and all must hold, so the reach is a block of columns, rows
    // and sides, not a number of steps as in `ConditionSlotDist`.
    return origin.IsInRangeX(slot, range_x) && origin.IsInRangeY(slot, range_y) &&
           origin.IsInRangeP(slot, range_p);
}

bool ConditionSlotValue::IsTargetConditionMet(const AbilityQuery& query, const Card& card) const {
    return IsTargetConditionMet(query, card.slot);
}

bool ConditionSlotValue::IsTargetConditionMet(const AbilityQuery&, Slot slot) const {
    // The side is not looked at: `Equal` 2 and `Equal` 1 accept column 2, row 1 on either side,
    // and refuse column 2, row 2.
    return CompareInt(slot.x, oper_x, value_x) && CompareInt(slot.y, oper_y, value_y);
}

bool ConditionStat::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    return CompareStat(GetCardStat(card, type), oper, value);
}

bool ConditionStat::IsTargetConditionMet(const AbilityQuery&, const Player& player) const {
    return CompareStat(GetPlayerStat(player, type), oper, value);
}

bool ConditionStatus::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    // Negation covers presence and value together: with `value` 3, a negated condition accepts a
    // card without the status and also one that has it at 2.
    return CompareBool(HasStatusAtLeast(card, has_status, value), oper);
}

bool ConditionStatus::IsTargetConditionMet(const AbilityQuery&, const Player& player) const {
    return CompareBool(HasStatusAtLeast(player, has_status, value), oper);
}

bool ConditionStatus::IsTargetConditionMet(const AbilityQuery& query, Slot slot) const {
    const Card* occupant = query.game.GetSlotCard(slot);
    // An empty slot fails before the operator is applied, so it does not pass as lacking the
    // status either.
    return occupant && IsTargetConditionMet(query, *occupant);
}

bool ConditionTarget::IsTargetConditionMet(const AbilityQuery&, const Card&) const {
    // The choice of overload already tells what kind the target is, so the target itself goes
    // unread. A `type` of `None` equals none of the three kinds.
    return CompareBool(type == ConditionTargetType::Card, oper);
}

bool ConditionTarget::IsTargetConditionMet(const AbilityQuery&, const Player&) const {
    return CompareBool(type == ConditionTargetType::Player, oper);
}

bool ConditionTarget::IsTargetConditionMet(const AbilityQuery&, Slot) const {
    return CompareBool(type == ConditionTargetType::Slot, oper);
}

bool ConditionTrait::IsTargetConditionMet(const AbilityQuery&, const Card& card) const {
    // Compares the trait's number, whereas `CardMatch` asks only whether the trait is there.
    return CompareInt(card.GetTraitValue(trait), oper, value);
}

bool ConditionTrait::IsTargetConditionMet(const AbilityQuery&, const Player& player) const {
    return CompareInt(player.GetTraitValue(trait), oper, value);
}

bool ConditionTurn::IsTriggerConditionMet(const AbilityQuery& query) const {
    // Depends only on whose turn it is, not on who set the ability off: a caster that reacts
    // during the opponent's turn gives false here, before `oper` is applied.
    return CompareBool(query.caster.player_id == query.game.current_player, oper);
}

}  // namespace Vyrmane
