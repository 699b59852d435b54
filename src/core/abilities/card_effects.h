#pragma once

#include <cstdint>
#include <string_view>

#include "core/abilities/building_blocks.h"
#include "core/content/card_data.h"
#include "platform/record.h"

// The effects that move, create and destroy cards or make them act.

namespace Vyrmane {

enum class EffectAttackerType : int32_t {
    Self = 1,
    AbilityTriggerer = 25,
    LastPlayed = 70,
    LastTargeted = 72
};

/// An attack that uses none of the attacker's own, though it must be a legal one.
struct EffectAttack : EffectData {
    EffectAttackerType attacker_type = EffectAttackerType::Self;
    VYR_RECORD(EffectAttack, attacker_type)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Turns the attacker's pending attacks on the target.
struct EffectAttackRedirect : EffectData {
    EffectAttackerType attacker_type = EffectAttackerType::Self;
    VYR_RECORD(EffectAttackRedirect, attacker_type)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Leaves the card in no pile: a following effect places it.
struct EffectChangeOwner : EffectData {
    bool owner_opponent = false;
    VYR_RECORD(EffectChangeOwner, owner_opponent)

    void DoEffect(const AbilityCast&, Card&) const override;
};

/// Drops, without discarding them, the cards on offer to the caster's owner.
struct EffectClearTemp : EffectData {
    VYR_RECORD(EffectClearTemp)

    void DoEffect(const AbilityCast&) const override;
    void DoEffect(const AbilityCast&, Card&) const override;
};

/// Creates a fresh copy of the target, in the caster's variant.
struct EffectCreate : EffectData {
    PileType create_pile = PileType::None;
    bool create_opponent = false;
    VYR_RECORD(EffectCreate, create_pile, create_opponent)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, const CardData&) const override;
};

/// Kills a board card, to the caster's credit, and discards any other.
struct EffectDestroy : EffectData {
    VYR_RECORD(EffectDestroy)

    void DoEffect(const AbilityCast&, Card&) const override;
};

/// Discards the target if it is an equipment, or else the one that it wears.
struct EffectDestroyEquip : EffectData {
    VYR_RECORD(EffectDestroyEquip)

    void DoEffect(const AbilityCast&, Card&) const override;
};

struct EffectDiscard : EffectData {
    VYR_RECORD(EffectDiscard)

    void DoEffect(const AbilityCast&, Card&) const override;
};

/// The player, or the card's owner, draws as many cards as the ability's value.
struct EffectDraw : EffectData {
    VYR_RECORD(EffectDraw)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Plays the card for free on a random empty slot of the caster's side, by way of that seat's hand, where
/// it stays if it cannot be played there.
struct EffectPlay : EffectData {
    VYR_RECORD(EffectPlay)

    void DoEffect(const AbilityCast&, Card&) const override;
};

/// Moves a card and resets it, without events or death abilities. A pile that cannot take it removes it from
/// the match.
struct EffectSendPile : EffectData {
    PileType pile = PileType::None;
    VYR_RECORD(EffectSendPile, pile)

    void DoEffect(const AbilityCast&, Card&) const override;
};

/// Shuffles the shared deck, whichever player is the target.
struct EffectShuffle : EffectData {
    VYR_RECORD(EffectShuffle)

    void DoEffect(const AbilityCast&, Player&) const override;
};

/// Creates `summon` on a slot or in a player's hand. A definition target is itself created, in the hand of
/// the caster's owner.
struct EffectSummon : EffectData {
    const CardData* summon = nullptr;
    VYR_RECORD(EffectSummon, summon)

    void DoEffect(const AbilityCast&, Card&) const override;
    void DoEffect(const AbilityCast&, Player&) const override;
    void DoEffect(const AbilityCast&, Slot) const override;
    void DoEffect(const AbilityCast&, const CardData&) const override;
};

struct EffectTransform : EffectData {
    const CardData* transform_to = nullptr;
    static constexpr std::string_view kRequired = "transform_to";
    VYR_RECORD(EffectTransform, transform_to)

    void DoEffect(const AbilityCast&, Card&) const override;
};

}  // namespace Vyrmane
