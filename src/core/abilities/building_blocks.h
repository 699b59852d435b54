#pragma once

#include <cstdint>
#include <vector>

#include "core/content/enums.h"
#include "core/state/slot.h"

// The three families of parts that abilities are assembled from. A block is read-only and shared by every
// match and thread. To add one, derive it, list its fields with VYR_RECORD, and name it in
// content_reader.cpp.

namespace Vyrmane {

struct AbilityData;
struct CardData;
class Card;
class Game;
class Player;

namespace Gameplay {
class GameLogic;
}

/// What a condition or a filter is asked about.
struct AbilityQuery {
    const Game& game;
    const AbilityData& ability;
    const Card& caster;
};

/// What an effect works with.
struct AbilityCast {
    Gameplay::GameLogic& logic;
    Game& game;
    const AbilityData& ability;
    Card& caster;
};

enum class ConditionOperatorBool : int32_t { IsTrue = 0, IsFalse = 1 };
enum class ConditionOperatorInt : int32_t {
    Equal = 0,
    NotEqual = 1,
    GreaterEqual = 2,
    LessEqual = 3,
    Greater = 4,
    Less = 5,
};
enum class ConditionStatType : int32_t { None = 0, Attack = 10, HP = 20, Mana = 30 };
enum class EffectOperatorInt : int32_t { Add = 0, Set = 1 };

/// A yes-or-no question. It says yes to whatever it does not override. As a trigger condition it is asked
/// both about the match and, as its target, about the card or player that set the ability off.
struct ConditionData {
    virtual ~ConditionData() = default;

    virtual bool IsTriggerConditionMet(const AbilityQuery&) const { return true; }
    virtual bool IsTargetConditionMet(const AbilityQuery&, const Card&) const { return true; }
    virtual bool IsTargetConditionMet(const AbilityQuery&, const Player&) const { return true; }
    virtual bool IsTargetConditionMet(const AbilityQuery&, Slot) const { return true; }
    virtual bool IsTargetConditionMet(const AbilityQuery&, const CardData&) const { return true; }

    static bool CompareBool(bool result, ConditionOperatorBool oper) {
        return result != (oper == ConditionOperatorBool::IsFalse);
    }
    static bool CompareInt(int a, ConditionOperatorInt oper, int b);
};

/// Narrows a list of targets that is not empty. It returns either `source`, or the empty `dest` after filling
/// it.
struct FilterData {
    using Cards = std::vector<Card*>;
    using Players = std::vector<Player*>;
    using Slots = std::vector<Slot>;
    using Definitions = std::vector<const CardData*>;

    virtual ~FilterData() = default;

    virtual Cards& FilterTargets(const AbilityQuery&, Cards& source, Cards& /*dest*/) const { return source; }
    virtual Players& FilterTargets(const AbilityQuery&, Players& source, Players& /*dest*/) const {
        return source;
    }
    virtual Slots& FilterTargets(const AbilityQuery&, Slots& source, Slots& /*dest*/) const { return source; }
    virtual Definitions& FilterTargets(const AbilityQuery&, Definitions& source,
                                       Definitions& /*dest*/) const {
        return source;
    }
};

/// Does one thing to one target, and ignores the kinds of target that it does not override.
struct EffectData {
    virtual ~EffectData() = default;

    virtual void DoEffect(const AbilityCast&) const {}
    virtual void DoEffect(const AbilityCast&, Card&) const {}
    virtual void DoEffect(const AbilityCast&, Player&) const {}
    virtual void DoEffect(const AbilityCast&, Slot) const {}
    virtual void DoEffect(const AbilityCast&, const CardData&) const {}
    /// Runs anew at every ongoing pass, after the previous pass's bonuses have been wiped.
    virtual void DoOngoingEffect(const AbilityCast&, Card&) const {}
    virtual void DoOngoingEffect(const AbilityCast&, Player&) const {}

    static int AddOrSet(int current, EffectOperatorInt oper, int amount);
};

}  // namespace Vyrmane
