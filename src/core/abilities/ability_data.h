#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/abilities/building_blocks.h"
#include "core/content/card_attributes.h"
#include "core/content/catalogue.h"
#include "core/content/enums.h"
#include "core/state/slot.h"
#include "platform/record.h"
#include "tools/list_swap.h"

namespace Vyrmane {

/// Something that a card does: when it fires, what it acts on, what it does to that, and what follows.
struct AbilityData : Definition<AbilityData> {
    AbilityTrigger trigger = AbilityTrigger::None;
    std::vector<std::shared_ptr<const ConditionData>> conditions_trigger;
    AbilityTarget target = AbilityTarget::None;
    std::vector<std::shared_ptr<const ConditionData>> conditions_target;
    std::vector<std::shared_ptr<const FilterData>> filters_target;
    std::vector<std::shared_ptr<const EffectData>> effects;
    std::vector<const StatusData*> status;  ///< Given to each card or player target.
    int value = 0;
    int duration = 0;                                 ///< Of the statuses, in turn ends; 0 is permanent.
    std::vector<const AbilityData*> chain_abilities;  ///< Triggered afterwards, or the options of a choice.
    int cooldown = 0;                                 ///< Turn ends.
    std::string board_fx, caster_fx, target_fx, projectile_fx;
    std::string cast_audio, target_audio;
    bool charge_target = false;  ///< The caster is shown charging into its target.
    std::string title;
    std::string desc;
    VYR_RECORD(AbilityData, id, trigger, conditions_trigger, target, conditions_target, filters_target,
               effects, status, value, duration, chain_abilities, cooldown, board_fx, caster_fx, target_fx,
               projectile_fx, cast_audio, target_audio, charge_target, title, desc)

    /// Does nothing once abilities are loaded. They name statuses, traits and cards, so the rest of the
    /// folder's content is loaded with them.
    static void Load(const std::string& folder);

    const std::string& GetTitle() const { return title; }
    const std::string& GetDesc() const { return desc; }
    /// `desc` with "<name>", "<value>" and "<duration>" filled in.
    std::string GetDesc(const CardData* card) const;

    bool HasStatus(StatusType type) const;
    template <class Effect>
    bool HasEffect() const {
        return std::ranges::any_of(effects,
                                   [](const auto& each) { return dynamic_cast<const Effect*>(each.get()); });
    }
    /// The damage that the ability deals before bonuses.
    int GetDamage() const;
    /// Whether resolving it opens a prompt.
    bool IsSelector() const;
    /// Whether that prompt would offer anything; true for an ability without one.
    bool HasValidSelectTarget(const Game& game, const Card& caster) const;

    bool AreTriggerConditionsMet(const Game& game, const Card& caster) const {
        return AreTriggerConditionsMet(game, caster, caster);
    }
    bool AreTriggerConditionsMet(const Game& game, const Card& caster, const Card& triggerer) const;
    bool AreTriggerConditionsMet(const Game& game, const Card& caster, const Player& triggerer) const;

    /// `candidate` is a `Card`, a `Player`, a `Slot` or a `CardData`.
    template <class Candidate>
    bool AreTargetConditionsMet(const Game& game, const Card& caster, const Candidate& candidate) const {
        return std::ranges::all_of(conditions_target, [&](const auto& condition) {
            return condition->IsTargetConditionMet({game, *this, caster}, candidate);
        });
    }

    /// Whether a player may aim the ability there. Stealthy and spell-immune cards cannot be aimed at, though
    /// abilities that sweep a pile still reach them.
    bool CanTarget(const Game& game, const Card& caster, const Card& candidate) const;
    bool CanTarget(const Game& game, const Card& caster, const Player& candidate) const;
    bool CanTarget(const Game& game, const Card& caster, Slot candidate) const;

    // The targets after conditions and filters; empty when the ability aims at another kind. The result is
    // one of the lists of `scratch`.
    const std::vector<Card*>& GetCardTargets(const Game& game, const Card& caster,
                                             ListSwap<Card*>& scratch) const;
    const std::vector<Player*>& GetPlayerTargets(Game& game, const Card& caster,
                                                 ListSwap<Player*>& scratch) const;
    const std::vector<Slot>& GetSlotTargets(const Game& game, const Card& caster,
                                            ListSwap<Slot>& scratch) const;
    const std::vector<const CardData*>& GetCardDataTargets(const Game& game, const Card& caster,
                                                           ListSwap<const CardData*>& scratch) const;
    // For a caller that keeps no scratch lists.
    std::vector<Card*> GetCardTargets(const Game& game, const Card& caster) const;
    std::vector<Player*> GetPlayerTargets(Game& game, const Card& caster) const;
    std::vector<Slot> GetSlotTargets(const Game& game, const Card& caster) const;
    std::vector<const CardData*> GetCardDataTargets(const Game& game, const Card& caster) const;
    bool IsCardSelectionValid(const Game& game, const Card& caster, const Card& card,
                              ListSwap<Card*>& scratch) const;

    void DoEffects(Gameplay::GameLogic& logic, Card& caster) const;
    void DoEffects(Gameplay::GameLogic& logic, Card& caster, Card& card) const;
    void DoEffects(Gameplay::GameLogic& logic, Card& caster, Player& player) const;
    void DoEffects(Gameplay::GameLogic& logic, Card& caster, Slot slot) const;
    void DoEffects(Gameplay::GameLogic& logic, Card& caster, const CardData& definition) const;
    void DoOngoingEffects(Gameplay::GameLogic& logic, Card& caster, Card& card) const;
    void DoOngoingEffects(Gameplay::GameLogic& logic, Card& caster, Player& player) const;
};

}  // namespace Vyrmane
