#pragma once

#include <set>
#include <typeindex>

#include "core/abilities/ability_data.h"
#include "core/abilities/card_effects.h"
#include "core/abilities/conditions.h"
#include "core/abilities/filters.h"
#include "core/abilities/stat_effects.h"

namespace Vyrmane::Testing {

template <class... Blocks>
struct BlockTypes {
    static constexpr size_t kCount = sizeof...(Blocks);

    /// Calls `visit` with a null pointer of each type.
    template <class Visit>
    static void ForEach(Visit visit) {
        (visit(static_cast<const Blocks*>(nullptr)), ...);
    }
};

// Every building block that content may name, written out here rather than taken from the loader, so that a
// block that the loader forgets is noticed.
using AllConditions =
    BlockTypes<ConditionCardData, ConditionCardPile, ConditionCardType, ConditionCount, ConditionDamaged,
               ConditionDeckbuilding, ConditionEquipped, ConditionExhaust, ConditionOnce, ConditionOwner,
               ConditionOwnerAI, ConditionPlayerStat, ConditionRolled, ConditionSelectedValue, ConditionSelf,
               ConditionSlotDist, ConditionSlotEmpty, ConditionSlotRange, ConditionSlotValue, ConditionStat,
               ConditionStatus, ConditionTarget, ConditionTrait, ConditionTurn>;
using AllFilters = BlockTypes<FilterFirst, FilterLast, FilterRandom, FilterHighestStat, FilterLowestStat>;
using AllEffects =
    BlockTypes<EffectAddStat, EffectAddStatCount, EffectAddStatRoll, EffectSetStat, EffectResetStat,
               EffectAddAttackCount, EffectExhaust, EffectHeal, EffectDamage, EffectMana, EffectAddAbility,
               EffectRemoveAbility, EffectAddTrait, EffectSetTrait, EffectRemoveTrait, EffectClearStatus,
               EffectRoll, EffectSelectedValue, EffectRepeat, EffectAttack, EffectAttackRedirect,
               EffectChangeOwner, EffectClearTemp, EffectCreate, EffectDestroy, EffectDestroyEquip,
               EffectDiscard, EffectDraw, EffectPlay, EffectSendPile, EffectShuffle, EffectSummon,
               EffectTransform>;

/// The types of the conditions, filters and effects that the loaded abilities hold.
inline std::set<std::type_index> FindUsedBlockTypes() {
    std::set<std::type_index> used;
    const auto add = [&](const auto& blocks) {
        for (const auto& block : blocks) {
            used.insert(typeid(*block));
        }
    };
    for (const AbilityData* ability : AbilityData::GetAll()) {
        add(ability->conditions_trigger);
        add(ability->conditions_target);
        add(ability->filters_target);
        add(ability->effects);
    }
    return used;
}

}  // namespace Vyrmane::Testing
