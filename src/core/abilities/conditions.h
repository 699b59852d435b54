#pragma once

#include <cstdint>
#include <string_view>

#include "core/abilities/building_blocks.h"
#include "core/abilities/card_match.h"
#include "platform/record.h"

namespace Vyrmane {

enum class ConditionPlayerType : int32_t { Self = 0, Opponent = 1, Both = 2 };
enum class ConditionTargetType : int32_t { None = 0, Card = 10, Player = 20, Slot = 30 };

/// The target is one particular card.
struct ConditionCardData : ConditionData {
    const CardData* card_type = nullptr;
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    static constexpr std::string_view kRequired = "card_type";
    VYR_RECORD(ConditionCardData, card_type, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override { return false; }
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override { return false; }
};

/// The card lies in a pile. A slot counts as part of the board.
struct ConditionCardPile : ConditionData {
    PileType type = PileType::None;
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionCardPile, type, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override { return false; }
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// The card is of a type, team and trait. `oper` does not apply to definitions.
struct ConditionCardType : ConditionData, CardMatch {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionCardType, has_type, has_team, has_trait, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override { return false; }
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override { return false; }
    bool IsTargetConditionMet(const AbilityQuery&, const CardData&) const override;
};

/// Compares the number of matching cards in a pile. `Both` counts a shared pile twice.
struct ConditionCount : ConditionData, CardMatch {
    ConditionPlayerType target = ConditionPlayerType::Self;
    PileType pile = PileType::None;
    ConditionOperatorInt oper = ConditionOperatorInt::Equal;
    int value = 0;
    VYR_RECORD(ConditionCount, target, pile, oper, value, has_type, has_team, has_trait)

    bool IsTriggerConditionMet(const AbilityQuery&) const override;
};

struct ConditionDamaged : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionDamaged, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override { return false; }
};

/// The card may be put in decks.
struct ConditionDeckbuilding : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionDeckbuilding, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const CardData&) const override;
};

/// The card wears an equipment.
struct ConditionEquipped : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionEquipped, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override { return false; }
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override { return false; }
};

struct ConditionExhaust : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionExhaust, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// The ability has not resolved this turn, on any card.
struct ConditionOnce : ConditionData {
    VYR_RECORD(ConditionOnce)

    bool IsTriggerConditionMet(const AbilityQuery&) const override;
};

/// The target is on the caster's side.
struct ConditionOwner : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionOwner, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// Binds AI seats only: keeps them from targets that are legal but foolish.
struct ConditionOwnerAI : ConditionOwner {
    VYR_RECORD(ConditionOwnerAI, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// Compares a stat of the player, or of the card's owner.
struct ConditionPlayerStat : ConditionData {
    ConditionStatType type = ConditionStatType::None;
    ConditionOperatorInt oper = ConditionOperatorInt::Equal;
    int value = 0;
    VYR_RECORD(ConditionPlayerStat, type, oper, value)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
};

/// Compares the last die.
struct ConditionRolled : ConditionData {
    ConditionOperatorInt oper = ConditionOperatorInt::Equal;
    int value = 0;
    VYR_RECORD(ConditionRolled, oper, value)

    bool IsTriggerConditionMet(const AbilityQuery&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// Compares the answer to the last cost prompt.
struct ConditionSelectedValue : ConditionData {
    ConditionOperatorInt oper = ConditionOperatorInt::Equal;
    int value = 0;
    VYR_RECORD(ConditionSelectedValue, oper, value)

    bool IsTriggerConditionMet(const AbilityQuery&) const override;
};

/// The target is the caster, its owner or its slot.
struct ConditionSelf : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionSelf, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// The target is within some steps of the caster.
struct ConditionSlotDist : ConditionData {
    int distance = 1;
    bool diagonals = false;
    VYR_RECORD(ConditionSlotDist, distance, diagonals)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

struct ConditionSlotEmpty : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionSlotEmpty, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// The target is within some columns, rows and sides of the caster.
struct ConditionSlotRange : ConditionData {
    int range_x = 1;
    int range_y = 1;
    int range_p = 0;
    VYR_RECORD(ConditionSlotRange, range_x, range_y, range_p)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// Compares the target's column and row.
struct ConditionSlotValue : ConditionData {
    ConditionOperatorInt oper_x = ConditionOperatorInt::Equal;
    int value_x = 0;
    ConditionOperatorInt oper_y = ConditionOperatorInt::Equal;
    int value_y = 0;
    VYR_RECORD(ConditionSlotValue, oper_x, value_x, oper_y, value_y)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

struct ConditionStat : ConditionData {
    ConditionStatType type = ConditionStatType::None;
    ConditionOperatorInt oper = ConditionOperatorInt::Equal;
    int value = 0;
    VYR_RECORD(ConditionStat, type, oper, value)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
};

/// The target has a status, at `value` or more. A slot answers for the card on it.
struct ConditionStatus : ConditionData {
    StatusType has_status = StatusType::None;
    int value = 0;
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionStatus, has_status, value, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// The target is a card, a player or a slot.
struct ConditionTarget : ConditionData {
    ConditionTargetType type = ConditionTargetType::None;
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionTarget, type, oper)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, Slot) const override;
};

/// Compares the value of a trait.
struct ConditionTrait : ConditionData {
    const TraitData* trait = nullptr;
    ConditionOperatorInt oper = ConditionOperatorInt::Equal;
    int value = 0;
    static constexpr std::string_view kRequired = "trait";
    VYR_RECORD(ConditionTrait, trait, oper, value)

    bool IsTargetConditionMet(const AbilityQuery&, const Card&) const override;
    bool IsTargetConditionMet(const AbilityQuery&, const Player&) const override;
};

/// It is the turn of the caster's owner.
struct ConditionTurn : ConditionData {
    ConditionOperatorBool oper = ConditionOperatorBool::IsTrue;
    VYR_RECORD(ConditionTurn, oper)

    bool IsTriggerConditionMet(const AbilityQuery&) const override;
};

}  // namespace Vyrmane
