/*
 * Creates cards and changes their state during a match. Create takes a blank card from the game's
 * store, SetCard copies the base values of a definition into it, and the player then takes
 * ownership. Play changes those copies and leaves the definition alone, which is how Clear can
 * restore the card from it. Cooldowns and status durations are counted in turn ends, and each call
 * to a Reduce method takes one off.
 */
#include "core/state/card.h"

#include <climits>

#include "core/state/game.h"
#include "tools/game_tool.h"

namespace Vyrmane {
namespace {

constexpr int kUidMinLength = 11;
constexpr int kUidEndLength = 15;  // Exclusive. Short enough for a string to hold without allocating.

}  // namespace

Card* Card::Create(Game& game, const CardData& definition, const VariantData* variant, Player& player) {
    return Create(game, definition, variant, player,
                  GameTool::GenerateRandomID(kUidMinLength, kUidEndLength));
}

Card* Card::Create(Game& game, const CardData& definition, const VariantData* variant, Player& player,
                   std::string_view uid) {
    // The definition decides here whether the object is a CardCharacter. A later SetCard with
    // another definition does not change the object's kind.
    Card& card = game.Cards().Add(definition.IsCharacter());
    card.uid = uid;
    card.SetCard(definition, variant);
    player.TakeOwnership(&card);
    return &card;
}

int Card::Hash() const {
    uint32_t hash = 2166136261U;  // FNV-1a
    for (const char letter : uid) {
        // The cast keeps bytes above 127 from being sign-extended, so the result does not depend
        // on whether char is signed.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    // Dropping the top bit keeps the result from going negative: 0xFFFFFFFF becomes 0x7FFFFFFF.
    return static_cast<int>(hash & INT_MAX);
}

void Card::SetCard(const CardData& definition, const VariantData* variant) {
    data = &definition;
    vdata = variant ? variant : VariantData::GetDefault();
    card_id = definition.id;
    variant_id = vdata ? std::string_view(vdata->id) : "";
    mana = definition.mana;
    attack = definition.attack;
    hp = definition.hp;
    traits.clear();
    for (const TraitData* trait : definition.traits) {
        // The value 0 still adds an entry, and HasTrait looks for the entry, not its value.
        SetTrait(trait, 0);
    }
    abilities.assign(definition.abilities.begin(), definition.abilities.end());
    // Ongoing stat bonuses and cooldowns are left as they are; Clear resets those separately.
    abilities_ongoing.clear();
}

void Card::ResolveDefinitions() {
    data = CardData::Get(card_id);
    vdata = VariantData::Get(variant_id);
    // Keeps the id in step with the variant found. Unlike SetCard, this does not fall back to the
    // default variant.
    variant_id = vdata ? std::string_view(vdata->id) : "";
    std::erase(abilities, nullptr);
    std::erase(abilities_ongoing, nullptr);
    std::erase_if(ability_chants, [](const AbilityChant& chant) { return !chant.key; });
    ForgetUnknownTraits();
}

// Own abilities come before ongoing ones, so an own ability wins when both have the trigger.
const AbilityData* Card::GetAbility(AbilityTrigger trigger) const {
    for (const AbilityData* ability : GetAbilities()) {
        if (ability->trigger == trigger) {
            return ability;
        }
    }
    return nullptr;
}

bool Card::HasAbility(AbilityTrigger trigger, AbilityTarget target) const {
    return std::ranges::any_of(GetAbilities(), [&](const AbilityData* ability) {
        return ability->trigger == trigger && ability->target == target;
    });
}

bool Card::HasAbility(const AbilityData* ability) const {
    return std::ranges::any_of(GetAbilities(), [&](const AbilityData* held) { return held == ability; });
}

bool Card::HasActiveAbility(const Game& game, AbilityTrigger trigger) const {
    const AbilityData* ability = GetAbility(trigger);
    return ability && CanDoAbilities() && ability->AreTriggerConditionsMet(game, *this);
}

// Does not look at CanDoAbilities, so a silenced card can pass here while HasActiveAbility refuses
// it.
bool Card::AreAbilityConditionsMet(AbilityTrigger trigger, const Game& game, const Card& caster,
                                   const Card& triggerer) const {
    return std::ranges::any_of(GetAbilities(), [&](const AbilityData* ability) {
        return ability->trigger == trigger && ability->AreTriggerConditionsMet(game, caster, triggerer);
    });
}

void Card::AddOngoingAbility(const AbilityData& ability) {
    if (!HasAbility(&ability)) {
        abilities_ongoing.emplace_back(&ability);
    }
}

void Card::RemoveAbility(const AbilityData& ability) {
    // Removes one copy from the card's own list. AddAbility allows duplicates, so a second copy
    // stays, as does an ongoing one.
    const auto found = std::find(abilities.begin(), abilities.end(), &ability);
    if (found != abilities.end()) {
        abilities.erase(found);
    }
}

int Card::GetCooldown(const AbilityData* ability) const {
    for (const AbilityChant& chant : ability_chants) {
        if (chant.key == ability) {
            return std::max(chant.value, 0);
        }
    }
    return 0;
}

void Card::SetCooldown(const AbilityData& ability, int turn_ends) {
    // Dropping the old entry first keeps one per ability, so a new cooldown replaces the running
    // one and does not add to it.
    std::erase_if(ability_chants, [&](const AbilityChant& chant) { return chant.key == &ability; });
    ability_chants.push_back({&ability, turn_ends});
}

void Card::ReduceCooldowns() {
    // Entries on their last turn end go before the rest are lowered: 3 and 1 become a single 2,
    // and GetCooldown reports 0 for the one removed.
    std::erase_if(ability_chants, [](const AbilityChant& chant) { return chant.value <= 1; });
    for (AbilityChant& chant : ability_chants) {
        --chant.value;
    }
}

void Card::ReduceStatusDurations() {
    // The base call removes expired statuses first, so only surviving ones have their value
    // lowered.
    Combatant::ReduceStatusDurations();
    for (CardStatus& entry : status) {
        if (entry.type == StatusType::AddManaCost && entry.value > 1) {
            --entry.value;
        }
    }
}

void Card::Clear() {
    // Ongoing and lasting statuses must both be gone before Refresh, because a character's Refresh
    // counts its attacks from Fury and would otherwise grant 2.
    ClearOngoing();
    status.clear();
    Refresh();
    damage = 0;
    ability_chants.clear();
    // Restores the base values of the definition the card has now, which may not be the one it was
    // created with.
    SetCard(*data, vdata);
    equipped_uid.clear();
}

void Card::OnDiscarded(Player& /*owner*/, CardList& shared_discard) {
    shared_discard.push_back(this);
}

void CardCharacter::Refresh() {
    Card::Refresh();
    ResetAttackCount();
}

void CardCharacter::OnDiscarded(Player& owner, CardList& /*shared_discard*/) {
    // Value and duration both start at 10 if the card has no such status yet.
    // ReduceStatusDurations lowers them together: 9 and 9 after one call, 1 and 1 after nine, and
    // the tenth removes the status.
    AddStatus(StatusType::AddManaCost, kRecoveryTurnEnds, kRecoveryTurnEnds);
    owner.AddCard(owner.cards_character, this);
}

}  // namespace Vyrmane
