/*
 * Gives abilities their trigger tests, their text and their effects. The public overloads differ
 * in the kind of target and hand over to templates that walk the ability's lists in order. One-off
 * effects run before the statuses are given, and ongoing effects and statuses have a path of their
 * own. The ability stays unchanged: results go to the GameLogic and to the cards or players passed
 * in.
 */
#include "core/abilities/ability_data.h"

#include "core/abilities/stat_effects.h"
#include "core/content/data_loader.h"
#include "core/rules/game_logic.h"
#include "platform/text.h"

namespace Vyrmane {
namespace {

using Gameplay::GameLogic;

// Each condition is asked twice, about the match and about the triggerer, and both answers must be
// yes. The first refusal ends the walk, and an ability without conditions passes.
template <class Triggerer>
bool PassesTriggerConditions(const AbilityQuery& query, const Triggerer& triggerer) {
    return std::ranges::all_of(query.ability.conditions_trigger, [&](const auto& condition) {
        return condition->IsTriggerConditionMet(query) && condition->IsTargetConditionMet(query, triggerer);
    });
}

// The pack holds one target or none. Its static type selects the DoEffect overload, so an effect
// that does not override that kind does nothing.
template <class... Target>
void ApplyEffects(const AbilityData& ability, GameLogic& logic, Card& caster, Target&... target) {
    for (const auto& effect : ability.effects) {
        effect->DoEffect({logic, *logic.GetGameData(), ability, caster}, target...);
    }
}

void GiveStatuses(const AbilityData& ability, Combatant& target) {
    for (const StatusData* status : ability.status) {
        target.AddStatus(status, ability.value, ability.duration);
    }
}

// Takes the status's effect type and no duration, unlike GiveStatuses, because ongoing bonuses are
// wiped and built anew at each pass.
template <class Target>
void ApplyOngoing(const AbilityData& ability, GameLogic& logic, Card& caster, Target& target) {
    for (const auto& effect : ability.effects) {
        effect->DoOngoingEffect({logic, *logic.GetGameData(), ability, caster}, target);
    }
    for (const StatusData* status : ability.status) {
        target.AddOngoingStatus(status->effect, ability.value);
    }
}

}  // namespace

void AbilityData::Load(const std::string& folder) {
    if (GetAll().empty()) {
        DataLoader::LoadFolder(folder);
    }
}

// With value 3, "Deal <value> damage" becomes "Deal 3 damage". A null card leaves the name blank.
std::string AbilityData::GetDesc(const CardData* card) const {
    std::string text = Texts::Replace(desc, "<name>", card ? card->title : "");
    text = Texts::Replace(text, "<value>", std::to_string(value));
    return Texts::Replace(text, "<duration>", std::to_string(duration));
}

bool AbilityData::HasStatus(StatusType type) const {
    return std::ranges::find(status, type, &StatusData::effect) != status.end();
}

// Counts the value once for each EffectDamage in the list: value 2 with two of them gives 4, and
// an ability without one gives 0.
int AbilityData::GetDamage() const {
    const auto is_damage = [](const auto& effect) { return dynamic_cast<const EffectDamage*>(effect.get()); };
    return value * static_cast<int>(std::ranges::count_if(effects, is_damage));
}

bool AbilityData::IsSelector() const {
    return target == AbilityTarget::SelectTarget || target == AbilityTarget::CardSelector ||
           target == AbilityTarget::ChoiceSelector;
}

bool AbilityData::AreTriggerConditionsMet(const Game& game, const Card& caster, const Card& triggerer) const {
    return PassesTriggerConditions({game, *this, caster}, triggerer);
}

bool AbilityData::AreTriggerConditionsMet(const Game& game, const Card& caster,
                                          const Player& triggerer) const {
    return PassesTriggerConditions({game, *this, caster}, triggerer);
}

// With no target there is nothing to carry a status, so the status list is not read. The same
// holds for slots and card definitions below.
void AbilityData::DoEffects(GameLogic& logic, Card& caster) const {
    ApplyEffects(*this, logic, caster);
}

void AbilityData::DoEffects(GameLogic& logic, Card& caster, Card& card) const {
    ApplyEffects(*this, logic, caster, card);
    GiveStatuses(*this, card);
}

void AbilityData::DoEffects(GameLogic& logic, Card& caster, Player& player) const {
    ApplyEffects(*this, logic, caster, player);
    GiveStatuses(*this, player);
}

void AbilityData::DoEffects(GameLogic& logic, Card& caster, Slot slot) const {
    ApplyEffects(*this, logic, caster, slot);
}

void AbilityData::DoEffects(GameLogic& logic, Card& caster, const CardData& definition) const {
    ApplyEffects(*this, logic, caster, definition);
}

void AbilityData::DoOngoingEffects(GameLogic& logic, Card& caster, Card& card) const {
    ApplyOngoing(*this, logic, caster, card);
}

void AbilityData::DoOngoingEffects(GameLogic& logic, Card& caster, Player& player) const {
    ApplyOngoing(*this, logic, caster, player);
}

}  // namespace Vyrmane
