#pragma once

#include <cstdint>
#include <string_view>

#include "core/abilities/building_blocks.h"
#include "core/abilities/card_match.h"
#include "platform/record.h"

// The effects that change numbers, statuses, traits and abilities. "The value" is the resolving ability's.

namespace Vyrmane {

enum class EffectStatType : int32_t { None = 0, Attack = 10, HP = 20, Mana = 30 };
enum class EffectRepeatType : int32_t { FixedValue = 0, SelectedValue = 1 };

/// A player's maximum moves with the stat.
struct EffectAddStat : EffectData {
    EffectStatType type = EffectStatType::None;
    VYR_RECORD(EffectAddStat, type)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoOngoingEffect(const AbilityCast&, Card&) const override;
};

/// Adds the value once for each matching card in a pile of the caster's owner.
struct EffectAddStatCount : EffectData, CardMatch {
    EffectStatType type = EffectStatType::None;
    PileType pile = PileType::None;
    VYR_RECORD(EffectAddStatCount, type, pile, has_type, has_team, has_trait)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoOngoingEffect(const AbilityCast&, Card&) const override;
};

/// Adds the last die.
struct EffectAddStatRoll : EffectData {
    EffectStatType type = EffectStatType::None;
    VYR_RECORD(EffectAddStatRoll, type)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Even the ongoing form writes the base stat, which therefore outlasts its source.
struct EffectSetStat : EffectData {
    EffectStatType type = EffectStatType::None;
    VYR_RECORD(EffectSetStat, type)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoOngoingEffect(const AbilityCast&, Card&) const override;
};

/// Restores the printed stats, traits and abilities. Damage and statuses stay.
struct EffectResetStat : EffectData {
    VYR_RECORD(EffectResetStat)

    void DoEffect(const AbilityCast&, Card&) const override;
};

struct EffectAddAttackCount : EffectData {
    int attack_count = 1;
    VYR_RECORD(EffectAddAttackCount, attack_count)

    void DoEffect(const AbilityCast&, Card&) const override;
};

/// Either way, a character is left with one attack.
struct EffectExhaust : EffectData {
    bool exhausted = false;
    VYR_RECORD(EffectExhaust, exhausted)

    void DoEffect(const AbilityCast&, Card&) const override;
};

struct EffectHeal : EffectData {
    VYR_RECORD(EffectHeal)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Spell damage, raised by the trait `bonus_damage` of the caster and of its owner.
struct EffectDamage : EffectData {
    const TraitData* bonus_damage = nullptr;
    VYR_RECORD(EffectDamage, bonus_damage)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

struct EffectMana : EffectData {
    bool increase_value = false;
    bool increase_max = false;
    VYR_RECORD(EffectMana, increase_value, increase_max)

    void DoEffect(const AbilityCast&, Player&) const override;
};

struct EffectAddAbility : EffectData {
    const AbilityData* gain_ability = nullptr;
    static constexpr std::string_view kRequired = "gain_ability";
    VYR_RECORD(EffectAddAbility, gain_ability)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoOngoingEffect(const AbilityCast&, Card&) const override;
};

struct EffectRemoveAbility : EffectData {
    const AbilityData* remove_ability = nullptr;
    static constexpr std::string_view kRequired = "remove_ability";
    VYR_RECORD(EffectRemoveAbility, remove_ability)

    void DoEffect(const AbilityCast&, Card&) const override;
};

struct EffectAddTrait : EffectData {
    const TraitData* trait = nullptr;
    static constexpr std::string_view kRequired = "trait";
    VYR_RECORD(EffectAddTrait, trait)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoOngoingEffect(const AbilityCast&, Card&) const override;
    void DoOngoingEffect(const AbilityCast&, Player&) const override;
};

/// Even the ongoing form sets the lasting trait.
struct EffectSetTrait : EffectData {
    const TraitData* trait = nullptr;
    static constexpr std::string_view kRequired = "trait";
    VYR_RECORD(EffectSetTrait, trait)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoOngoingEffect(const AbilityCast&, Card&) const override;
    void DoOngoingEffect(const AbilityCast&, Player&) const override;
};

struct EffectRemoveTrait : EffectData {
    const TraitData* trait = nullptr;
    static constexpr std::string_view kRequired = "trait";
    VYR_RECORD(EffectRemoveTrait, trait)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Removes one status, or all of them when none is named. Ongoing statuses stay.
struct EffectClearStatus : EffectData {
    const StatusData* status = nullptr;
    VYR_RECORD(EffectClearStatus, status)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Rolls once per target.
struct EffectRoll : EffectData {
    int dice = 6;
    VYR_RECORD(EffectRoll, dice)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoEffect(const AbilityCast&, Slot) const override;
};

/// Changes the answer to the last cost prompt, by its own `value` rather than the ability's.
struct EffectSelectedValue : EffectData {
    EffectOperatorInt oper = EffectOperatorInt::Add;
    int value = 0;
    VYR_RECORD(EffectSelectedValue, oper, value)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Triggers another ability several times. Its conditions are tested later, as each repetition comes up.
struct EffectRepeat : EffectData {
    const AbilityData* ability = nullptr;
    EffectRepeatType type = EffectRepeatType::FixedValue;
    static constexpr std::string_view kRequired = "ability";
    VYR_RECORD(EffectRepeat, ability, type)

    void DoEffect(const AbilityCast&) const override;
    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

}  // namespace Vyrmane
