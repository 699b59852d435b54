#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/abilities/ability_data.h"
#include "core/content/card_data.h"
#include "core/state/combatant.h"
#include "core/state/slot.h"
#include "platform/record.h"

namespace Vyrmane {

class Card;
class CardCharacter;
class CardStore;
class Game;
class Player;

/// A pile. It refers to cards that the `Game` owns and never holds null.
using CardList = std::vector<Card*>;
using AbilityId = DefinitionId<AbilityData>;

/// A running cooldown.
struct AbilityChant {
    static constexpr bool kValueType = true;

    AbilityId key;
    int value = 0;  ///< Turn ends left.
    VYR_RECORD(AbilityChant, key, value)
};

/// A live view of a card's own abilities followed by its ongoing ones. It never yields null, and a loop over
/// it stays valid when the card gains abilities meanwhile.
class AbilityList {
public:
    struct Iterator {
        using value_type = const AbilityData*;
        using difference_type = std::ptrdiff_t;

        const AbilityList* list = nullptr;
        size_t index = 0;

        const AbilityData* operator*() const { return (*list)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        void operator++(int) { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size(); }
    };

    AbilityList(const std::vector<AbilityId>& own, const std::vector<AbilityId>& ongoing)
        : own(own), ongoing(ongoing) {}

    size_t size() const { return own.size() + ongoing.size(); }
    bool empty() const { return size() == 0; }
    const AbilityData* operator[](size_t index) const {
        return index < own.size() ? own[index] : ongoing[index - own.size()];
    }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<AbilityId>& own;
    const std::vector<AbilityId>& ongoing;
};

/// One card of a match, wherever it lies: a definition plus everything that play has done to it.
class Card : public Combatant {
public:
    std::string card_id;  ///< Changed by `SetCard` only.
    std::string uid;
    int player_id = 0;
    std::string variant_id;  ///< Changed by `SetCard` only.
    Slot slot;               ///< Where it stands; for a played spell, where it was aimed.
    bool exhausted = false;
    int damage = 0;
    int mana = 0;
    int attack = 0;
    int hp = 0;
    int mana_ongoing = 0;
    int attack_ongoing = 0;
    int hp_ongoing = 0;
    std::string equipped_uid;  ///< The equipment that it wears; empty for none.
    std::vector<AbilityId> abilities;
    std::vector<AbilityId> abilities_ongoing;
    std::vector<AbilityChant> ability_chants;
    VYR_RECORD(Card, card_id, uid, player_id, variant_id, slot, exhausted, damage, mana, attack, hp,
               mana_ongoing, attack_ongoing, hp_ongoing, equipped_uid, traits, ongoing_traits, status,
               ongoing_status, abilities, abilities_ongoing, ability_chants)

    using StoredSubclass = CardCharacter;

    Card() = default;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    /// Makes a card that `game` owns and `player` lists in `cards_all`. The caller puts it in a pile.
    static Card* Create(Game& game, const CardData& definition, const VariantData* variant, Player& player);
    static Card* Create(Game& game, const CardData& definition, const VariantData* variant, Player& player,
                        std::string_view uid);

    // Cloning. A game's cards are copied first, all together; piles are then pointed at the copies.

    /// Gives `dest` every value of `source`, reusing its memory.
    static void Clone(const Card& source, Card& dest);
    /// Adds a copy of `source` to `store`, in a spare card of the same kind when there is one.
    static Card& CloneNew(const Card& source, CardStore& store);
    /// Makes `dest` hold a copy of each card of `source`, and nothing else.
    static void CloneDict(const CardStore& source, CardStore& dest);
    /// Points `dest` at the copy of `source` that `CloneDict` left in `copies`; at nothing for null.
    static void CloneNull(const CardStore& copies, const Card* source, Card*& dest);
    /// The same for each entry of a pile.
    static void CloneListRef(const CardStore& copies, const CardList& source, CardList& dest);

    /// Never null for a card of a `Game`.
    const CardData* Data() const { return data; }
    /// Null only when the content has no default variant.
    const VariantData* Variant() const { return vdata; }
    /// Null unless the card was created as a character.
    virtual CardCharacter* AsCharacter() { return nullptr; }
    const CardCharacter* AsCharacter() const { return const_cast<Card*>(this)->AsCharacter(); }
    /// A stable number, 0 or more, made from the uid.
    int Hash() const;

    bool HasUid(std::string_view other) const {
        // Uids are random, so one character settles nearly every comparison without a call.
        return uid.size() == other.size() && !other.empty() && uid.back() == other.back() && uid == other;
    }

    /// Takes the ids, base stats, traits and abilities of a definition. Damage and statuses stay.
    virtual void SetCard(const CardData& definition, const VariantData* variant);
    /// For the decoder: finds the definitions that the ids name, and forgets unknown abilities and traits.
    void ResolveDefinitions();

    virtual int GetAttack() const { return std::max(attack + attack_ongoing, 0); }
    virtual int GetHP() const { return std::max(hp + hp_ongoing - damage, 0); }
    virtual int GetHPMax() const { return std::max(hp + hp_ongoing, 0); }
    virtual int GetMana() const { return std::max(mana + mana_ongoing, 0); }

    bool HasTrait(TraitKey key) const { return GetTrait(key) || GetOngoingTrait(key); }

    // A stat is a trait that is used for its value.
    void SetStat(TraitKey key, int value) { SetTrait(key, value); }
    void AddStat(TraitKey key, int value) { AddTrait(key, value); }
    void AddOngoingStat(TraitKey key, int value) { AddOngoingTrait(key, value); }
    void RemoveStat(TraitKey key) { RemoveTrait(key); }
    int GetStatValue(TraitKey key) const { return GetTraitValue(key); }
    bool HasStat(TraitKey key) const { return HasTrait(key); }
    std::vector<CardTrait> GetAllStats() const { return GetAllTraits(); }

    AbilityList GetAbilities() const { return {abilities, abilities_ongoing}; }
    const AbilityData* GetAbility(AbilityTrigger trigger) const;
    bool HasAbility(AbilityTrigger trigger) const { return GetAbility(trigger) != nullptr; }
    bool HasAbility(AbilityTrigger trigger, AbilityTarget target) const;
    bool HasAbility(const AbilityData* ability) const;
    /// Whether the first ability of that trigger could fire now.
    bool HasActiveAbility(const Game& game, AbilityTrigger trigger) const;
    /// Whether any ability of that trigger passes its trigger conditions.
    bool AreAbilityConditionsMet(AbilityTrigger trigger, const Game& game, const Card& caster,
                                 const Card& triggerer) const;
    void AddAbility(const AbilityData& ability) { abilities.emplace_back(&ability); }
    /// Does nothing when the card already has the ability.
    void AddOngoingAbility(const AbilityData& ability);
    void RemoveAbility(const AbilityData& ability);

    /// Turn ends until the ability can be used again; 0 when it is ready.
    int GetCooldown(const AbilityData* ability) const;
    void SetCooldown(const AbilityData& ability, int turn_ends);
    void ReduceCooldowns();

    virtual bool CanAttack() const { return false; }
    virtual bool CanMove() const {
        return !HasStatus(StatusType::Paralysed) && !HasStatus(StatusType::Sleep);
    }
    virtual bool CanDoAbilities() const { return !HasStatus(StatusType::Silenced); }
    virtual bool CanDoActivatedAbilities() const { return CanMove() && CanDoAbilities(); }
    virtual bool CanDoAnyAction() const { return CanAttack() || CanMove() || CanDoActivatedAbilities(); }

    /// Readies the card for its owner's turn.
    virtual void Refresh() { exhausted = false; }
    /// Also wears an extra mana cost down by 1, to no less than 1.
    void ReduceStatusDurations() override;
    void ClearOngoing() override {
        Combatant::ClearOngoing();
        abilities_ongoing.clear();
        mana_ongoing = attack_ongoing = hp_ongoing = 0;
    }
    /// Undoes everything that play did to the card. Uid, owner and slot stay.
    virtual void Clear();
    /// Puts a card that has just left its pile where discarded cards of its kind go.
    virtual void OnDiscarded(Player& owner, CardList& shared_discard);

private:
    friend class CardStore;

    const CardData* data = nullptr;
    const VariantData* vdata = nullptr;
    uint32_t store_index = 0;
};

/// A card that attacks, and that returns to its owner's character row when it falls.
class CardCharacter : public Card {
public:
    /// A fallen character waits this many turn ends in its row, and starts out this much dearer.
    static constexpr int kRecoveryTurnEnds = 10;

    int attack_count = 0;  ///< Attacks left this turn.
    VYR_RECORD(CardCharacter, card_id, uid, player_id, variant_id, slot, exhausted, damage, mana, attack, hp,
               mana_ongoing, attack_ongoing, hp_ongoing, equipped_uid, traits, ongoing_traits, status,
               ongoing_status, abilities, abilities_ongoing, ability_chants, attack_count)

    using Card::AsCharacter;
    CardCharacter* AsCharacter() override { return this; }
    bool CanAttack() const override { return attack_count > 0 && CanMove(); }
    void Refresh() override;
    void OnDiscarded(Player& owner, CardList& shared_discard) override;

    void ResetAttackCount() { attack_count = HasStatus(StatusType::Fury) ? 2 : 1; }
};

/// The card of `pile` with that uid, or null.
inline Card* FindCard(const CardList& pile, std::string_view uid) {
    for (Card* card : pile) {
        if (card->HasUid(uid)) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace Vyrmane
