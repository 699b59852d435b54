/*
 * Carries out the effects that change stats, mana, traits, abilities, statuses and the match's
 * rolled and selected values. Each DoEffect handles one target and takes its amount from the cast,
 * the match state or its own fields. Small helpers pick the field to change and apply the limits,
 * so the effects share the same rules for mana. Healing, damage, dice and repeated abilities go
 * through the game logic instead of writing to the target. Ongoing forms mostly write to separate
 * ongoing fields, but the two "set" effects write the lasting ones.
 */
#include "core/abilities/stat_effects.h"

#include <algorithm>

#include "core/content/gameplay_data.h"
#include "core/rules/game_logic.h"

namespace Vyrmane {
namespace {

// Returns a pointer to one of the caller's own fields, so writing through it changes the card.
// None, or a type not listed, gives null, which callers must test for.
int* SelectStat(EffectStatType type, int& attack, int& hp, int& mana) {
    switch (type) {
        case EffectStatType::Attack:
            return &attack;
        case EffectStatType::HP:
            return &hp;
        case EffectStatType::Mana:
            return &mana;
        default:
            return nullptr;
    }
}

// Card stats have no limits here: adding -3 to an attack of 2 leaves -1.
void AddToBaseStat(Card& card, EffectStatType type, int amount) {
    if (int* stat = SelectStat(type, card.attack, card.hp, card.mana)) {
        *stat += amount;
    }
}

void AddToOngoingStat(Card& card, EffectStatType type, int amount) {
    if (int* bonus = SelectStat(type, card.attack_ongoing, card.hp_ongoing, card.mana_ongoing)) {
        *bonus += amount;
    }
}

// Mana cannot fall below 0, but it is not held to the player's `mana_max`, so it may exceed it.
void AddToMana(Player& player, int amount) {
    player.mana = std::max(player.mana + amount, 0);
}

void AddToManaMax(Player& player, int amount) {
    // The cap is applied first and the floor last. With a cap of 10, 9 + 3 gives 10, while 1 - 3
    // gives 0.
    player.mana_max = std::max(std::min(player.mana_max + amount, GameplayData::Get().mana_max), 0);
}

// Attack and None leave a player unchanged. Hit points and their maximum move together without
// limits, while both mana figures go through the limiting helpers.
void AddToStat(Player& player, EffectStatType type, int amount) {
    if (type == EffectStatType::HP) {
        player.hp += amount;
        player.hp_max += amount;
    } else if (type == EffectStatType::Mana) {
        AddToMana(player, amount);
        AddToManaMax(player, amount);
    }
}

// Counts afresh on each call, so every target gets the number of matches at its own turn. A value
// of 2 with 3 matches gives 6.
int CountedAmount(const EffectAddStatCount& effect, const AbilityCast& cast) {
    return cast.ability.value * effect.CountMatches(cast.game, cast.game.GetOwner(cast.caster), effect.pile);
}

// The caster's trait and its owner's trait both count: a value of 2 with trait values of 1 and 3
// gives 6.
int BoostedValue(const AbilityCast& cast, const TraitData* bonus) {
    return cast.ability.value + cast.caster.GetTraitValue(bonus) +
           cast.game.GetOwner(cast.caster).GetTraitValue(bonus);
}

void ClearStatus(Combatant& target, const StatusData* status) {
    if (status) {
        target.RemoveStatus(status->effect);
    } else {
        target.status.clear();
    }
}

}  // namespace

void EffectAddStat::DoEffect(const AbilityCast& cast, Card& card) const {
    AddToBaseStat(card, type, cast.ability.value);
}

void EffectAddStat::DoEffect(const AbilityCast& cast, Player& player) const {
    AddToStat(player, type, cast.ability.value);
}

void EffectAddStat::DoOngoingEffect(const AbilityCast& cast, Card& card) const {
    AddToOngoingStat(card, type, cast.ability.value);
}

void EffectAddStatCount::DoEffect(const AbilityCast& cast, Card& card) const {
    AddToBaseStat(card, type, CountedAmount(*this, cast));
}

void EffectAddStatCount::DoEffect(const AbilityCast& cast, Player& player) const {
    AddToStat(player, type, CountedAmount(*this, cast));
}

void EffectAddStatCount::DoOngoingEffect(const AbilityCast& cast, Card& card) const {
    AddToOngoingStat(card, type, CountedAmount(*this, cast));
}

// Uses whatever `rolled_value` holds at this moment and ignores the ability's value, so the roll
// has to come before this effect.
void EffectAddStatRoll::DoEffect(const AbilityCast& cast, Card& card) const {
    AddToBaseStat(card, type, cast.game.rolled_value);
}

void EffectAddStatRoll::DoEffect(const AbilityCast& cast, Player& player) const {
    AddToStat(player, type, cast.game.rolled_value);
}

void EffectSetStat::DoEffect(const AbilityCast& cast, Card& card) const {
    DoOngoingEffect(cast, card);
    // Old damage would otherwise count against the new hit points: a card with 3 damage that is
    // set to 4 starts again with damage 0.
    if (type == EffectStatType::HP) {
        card.damage = 0;
    }
}

// Unlike adding, setting leaves `hp_max` and `mana_max` as they are. Only mana is kept from going
// below 0.
void EffectSetStat::DoEffect(const AbilityCast& cast, Player& player) const {
    if (type == EffectStatType::HP) {
        player.hp = cast.ability.value;
    } else if (type == EffectStatType::Mana) {
        player.mana = std::max(cast.ability.value, 0);
    }
}

void EffectSetStat::DoOngoingEffect(const AbilityCast& cast, Card& card) const {
    if (int* stat = SelectStat(type, card.attack, card.hp, card.mana)) {
        *stat = cast.ability.value;
    }
}

void EffectResetStat::DoEffect(const AbilityCast&, Card& card) const {
    // Passing the current variant back in keeps the card's frame style through the reset.
    card.SetCard(*card.Data(), card.Variant());
}

void EffectAddAttackCount::DoEffect(const AbilityCast&, Card& card) const {
    // Cards that are not characters have no attack count and are skipped.
    if (CardCharacter* character = card.AsCharacter()) {
        character->attack_count += attack_count;
    }
}

void EffectExhaust::DoEffect(const AbilityCast&, Card& card) const {
    card.exhausted = exhausted;
    if (CardCharacter* character = card.AsCharacter()) {
        // Assigned, not added, so extra attacks granted earlier are lost: a count of 3 becomes 1
        // even when the card is being readied.
        character->attack_count = 1;
    }
}

void EffectHeal::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.HealCard(&card, cast.ability.value);
}

void EffectHeal::DoEffect(const AbilityCast& cast, Player& player) const {
    cast.logic.HealPlayer(&player, cast.ability.value);
}

void EffectDamage::DoEffect(const AbilityCast& cast, Card& card) const {
    cast.logic.DamageCard(&cast.caster, &card, BoostedValue(cast, bonus_damage), /*spell_damage=*/true);
}

void EffectDamage::DoEffect(const AbilityCast& cast, Player& player) const {
    cast.logic.DamagePlayer(&cast.caster, &player, BoostedValue(cast, bonus_damage));
}

// The flags are independent. With both set, current mana is still not held to the new maximum.
void EffectMana::DoEffect(const AbilityCast& cast, Player& player) const {
    if (increase_max) {
        AddToManaMax(player, cast.ability.value);
    }
    if (increase_value) {
        AddToMana(player, cast.ability.value);
    }
}

void EffectAddAbility::DoEffect(const AbilityCast&, Card& card) const {
    // The reference is dereferenced without a test, so it must be set; the header names it in
    // `kRequired`.
    card.AddAbility(*gain_ability);
}

void EffectAddAbility::DoOngoingEffect(const AbilityCast&, Card& card) const {
    card.AddOngoingAbility(*gain_ability);
}

void EffectRemoveAbility::DoEffect(const AbilityCast&, Card& card) const {
    card.RemoveAbility(*remove_ability);
}

void EffectAddTrait::DoEffect(const AbilityCast& cast, Card& card) const {
    card.AddTrait(trait, cast.ability.value);
}

void EffectAddTrait::DoEffect(const AbilityCast& cast, Player& player) const {
    player.AddTrait(trait, cast.ability.value);
}

void EffectAddTrait::DoOngoingEffect(const AbilityCast& cast, Card& card) const {
    card.AddOngoingTrait(trait, cast.ability.value);
}

void EffectAddTrait::DoOngoingEffect(const AbilityCast& cast, Player& player) const {
    player.AddOngoingTrait(trait, cast.ability.value);
}

void EffectSetTrait::DoEffect(const AbilityCast& cast, Card& card) const {
    card.SetTrait(trait, cast.ability.value);
}

void EffectSetTrait::DoEffect(const AbilityCast& cast, Player& player) const {
    player.SetTrait(trait, cast.ability.value);
}

void EffectSetTrait::DoOngoingEffect(const AbilityCast& cast, Card& card) const {
    DoEffect(cast, card);
}

void EffectSetTrait::DoOngoingEffect(const AbilityCast& cast, Player& player) const {
    DoEffect(cast, player);
}

void EffectRemoveTrait::DoEffect(const AbilityCast&, Card& card) const {
    card.RemoveTrait(trait);
}

void EffectRemoveTrait::DoEffect(const AbilityCast&, Player& player) const {
    player.RemoveTrait(trait);
}

void EffectClearStatus::DoEffect(const AbilityCast&, Card& card) const {
    ClearStatus(card, status);
}

void EffectClearStatus::DoEffect(const AbilityCast&, Player& player) const {
    ClearStatus(player, status);
}

void EffectRoll::DoEffect(const AbilityCast& cast, Card&) const {
    cast.logic.RollRandomValue(dice);
}

void EffectRoll::DoEffect(const AbilityCast& cast, Player&) const {
    cast.logic.RollRandomValue(dice);
}

void EffectRoll::DoEffect(const AbilityCast& cast, Slot) const {
    cast.logic.RollRandomValue(dice);
}

void EffectSelectedValue::DoEffect(const AbilityCast& cast, Card&) const {
    // The result is stored back, so it builds up over the targets: from 3, adding 2 for each of
    // two targets gives 5 and then 7.
    cast.game.selected_value = AddOrSet(cast.game.selected_value, oper, value);
}

void EffectSelectedValue::DoEffect(const AbilityCast& cast, Player&) const {
    cast.game.selected_value = AddOrSet(cast.game.selected_value, oper, value);
}

void EffectRepeat::DoEffect(const AbilityCast& cast) const {
    // An unknown type leaves 0, and a zero or negative count triggers nothing.
    int count = 0;
    if (type == EffectRepeatType::FixedValue) {
        count = cast.ability.value;
    } else if (type == EffectRepeatType::SelectedValue) {
        count = cast.game.selected_value;
    }
    // Looked up once, so every repetition gets the same triggerer.
    Card* triggerer = cast.game.GetCard(cast.game.ability_triggerer);
    for (int i = 0; i < count; ++i) {
        cast.logic.TriggerAbilityDelayed(ability, &cast.caster, triggerer);
    }
}

// The whole series runs again for each target: a fixed value of 3 on two targets triggers the
// ability 6 times.
void EffectRepeat::DoEffect(const AbilityCast& cast, Card&) const {
    DoEffect(cast);
}

void EffectRepeat::DoEffect(const AbilityCast& cast, Player&) const {
    DoEffect(cast);
}

}  // namespace Vyrmane
