/*
 * Answers questions about a printed card from its type and its lists of traits, abilities and
 * packs, and selects cards from the catalogue. The lookups follow the listed pointers without
 * testing them, relying on the rule that such lists never hold null.
 */
#include "core/content/card_data.h"

#include <algorithm>

#include "core/abilities/ability_data.h"
#include "core/content/enum_names.h"
#include "platform/text.h"

namespace Vyrmane {

bool CardData::IsRequireTargetSpell() const {
    return type == CardType::Spell && HasAbility(AbilityTrigger::OnPlay, AbilityTarget::PlayTarget);
}

bool CardData::HasTrait(std::string_view trait_id) const {
    return std::ranges::find(traits, trait_id, &TraitData::id) != traits.end();
}

bool CardData::HasAbility(const AbilityData* ability) const {
    // Matches by id, not by address; a null ability is never found.
    return ability && std::ranges::find(abilities, ability->id, &AbilityData::id) != abilities.end();
}

bool CardData::HasAbility(AbilityTrigger trigger, AbilityTarget target) const {
    return std::ranges::any_of(abilities, [&](const AbilityData* ability) {
        return ability->trigger == trigger && ability->target == target;
    });
}

// With several abilities on one trigger, the first in the card's list wins.
const AbilityData* CardData::GetAbility(AbilityTrigger trigger) const {
    const auto found = std::ranges::find(abilities, trigger, &AbilityData::trigger);
    return found == abilities.end() ? nullptr : *found;
}

bool CardData::HasPack(const PackData* pack) const {
    // Packs are compared by address, unlike traits and abilities.
    return std::ranges::find(packs, pack) != packs.end();
}

std::string CardData::GetTypeId() const {
    return type == CardType::None ? "" : Texts::ToLower(EnumName(type));
}

std::string CardData::GetAbilitiesDesc() const {
    std::string lines;
    for (const AbilityData* ability : abilities) {
        // Skipped abilities leave no empty line. Each line kept ends in a newline, the last one
        // included.
        if (!Texts::IsBlank(ability->desc)) {
            lines += "<b>" + ability->GetTitle() + ":</b> " + ability->GetDesc(this) + "\n";
        }
    }
    return lines;
}

std::vector<const CardData*> CardData::GetAll(const PackData* pack) {
    return GetAllWhere([pack](const CardData& card) { return card.HasPack(pack); });
}

std::vector<const CardData*> CardData::GetAllDeckbuilding() {
    return GetAllWhere([](const CardData& card) { return card.deckbuilding; });
}

}  // namespace Vyrmane
