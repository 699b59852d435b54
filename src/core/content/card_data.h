#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/card_attributes.h"
#include "core/content/catalogue.h"
#include "core/content/enums.h"
#include "platform/record.h"

namespace Vyrmane {

struct AbilityData;
struct PackData;

/// A card as printed.
struct CardData : Definition<CardData> {
    /// From this cost up, the player chooses the cost when playing the card.
    static constexpr int kDynamicManaCost = 100;

    std::string title;
    std::string art_board;
    CardType type = CardType::None;
    const TeamData* team = nullptr;      ///< Null in faulty content.
    const RarityData* rarity = nullptr;  ///< Null in faulty content.
    int mana = 0;
    int attack = 0;
    int hp = 0;
    std::vector<const TraitData*> traits;
    std::vector<const AbilityData*> abilities;
    std::string text;
    std::string spawn_fx, death_fx, attack_fx, damage_fx, idle_fx;
    std::string spawn_audio, death_audio, attack_audio, damage_audio;
    bool deckbuilding = false;  ///< May be used in the players' decks.
    int cost = 100;             ///< Price in the shop.
    std::vector<const PackData*> packs;
    VYR_RECORD(CardData, id, title, art_board, type, team, rarity, mana, attack, hp, traits, abilities, text,
               spawn_fx, death_fx, attack_fx, damage_fx, idle_fx, spawn_audio, death_audio, attack_audio,
               damage_audio, deckbuilding, cost, packs)

    bool IsCharacter() const { return type == CardType::Character; }
    bool IsSecret() const { return type == CardType::Secret; }
    bool IsEquipment() const { return type == CardType::Equipment; }
    /// Whether the card occupies a slot.
    bool IsBoardCard() const { return type == CardType::Character || type == CardType::Artifact; }
    bool IsDynamicManaCost() const { return mana >= kDynamicManaCost; }
    bool IsRequireTarget() const { return IsEquipment() || IsRequireTargetSpell(); }
    bool IsRequireTargetSpell() const;

    bool HasTrait(const TraitData* trait) const { return trait && HasTrait(trait->id); }
    bool HasTrait(std::string_view trait_id) const;
    bool HasAbility(const AbilityData* ability) const;
    bool HasAbility(AbilityTrigger trigger) const { return GetAbility(trigger) != nullptr; }
    bool HasAbility(AbilityTrigger trigger, AbilityTarget target) const;
    const AbilityData* GetAbility(AbilityTrigger trigger) const;
    bool HasPack(const PackData* pack) const;

    const std::string& GetTitle() const { return title; }
    const std::string& GetText() const { return text; }
    /// Every variant shares one picture.
    const std::string& GetBoardArt(const VariantData* /*variant*/) const { return art_board; }
    /// The type as the web backend names it: "character", "spell", ...
    std::string GetTypeId() const;
    /// One line of rich text for each ability that has a description.
    std::string GetAbilitiesDesc() const;

    using Definition::GetAll;
    /// The cards that `pack` can contain.
    static std::vector<const CardData*> GetAll(const PackData* pack);
    static std::vector<const CardData*> GetAllDeckbuilding();
};

}  // namespace Vyrmane
