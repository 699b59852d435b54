#pragma once

#include <cstdint>

#include "platform/record.h"

// The numbers of these enumerations are stored and transmitted, gaps included: never renumber them.

namespace Vyrmane {

enum class CardType : int32_t {
    None = 0,
    Hero = 5,
    Character = 10,
    Spell = 20,
    Artifact = 30,
    Secret = 40,
    Equipment = 50,
};

enum class PileType : int32_t {
    None = 0,
    Board = 10,
    Hand = 20,
    Deck = 30,
    Discard = 40,
    Secret = 50,
    Equipped = 60,
    Character = 70,
    Temp = 90,
};

enum class StatusType : int32_t {
    None = 0,
    AddAttack = 4,
    AddHP = 5,
    AddManaCost = 6,     ///< With a duration, also keeps a fallen character in its row.
    Stealth = 10,        ///< Cannot be attacked or chosen as a target; guards nothing.
    Invincibility = 12,  ///< Cannot be damaged, healed or killed.
    Shell = 13,          ///< Absorbs one hit.
    Armor = 16,          ///< Lowers all damage but spell damage by its value.
    SpellImmunity = 18,  ///< Hurt by characters only; cannot be chosen as a target; sets off no secret.
    Deathtouch = 20,     ///< Kills a character with any hit of 3 or more.
    神券 = 21,           ///< A marker with no rule of its own.
    Fury = 22,           ///< Attacks twice a turn.
    反击 = 23,           ///< Strikes back at its attacker.
    Flying = 24,         ///< Attacks past the front row.
    Trample = 26,        ///< Excess attack damage reaches the target's player.
    LifeSteal = 28,
    Silenced = 30,
    Paralysed = 32,
    Poisoned = 34,  ///< Takes its value as damage when its owner's turn starts.
    Sleep = 36,     ///< Cannot act until damage wakes it.
};
VYR_ENUM_NAME(StatusType)

enum class AbilityTrigger : int32_t {
    None = 0,  ///< Runs only when chained, chosen or repeated.
    Ongoing = 2,
    Activate = 5,
    OnPlay = 10,
    OnPlayOther = 12,
    StartOfTurn = 20,
    EndOfTurn = 22,
    OnBeforeAttack = 30,
    OnAfterAttack = 31,
    OnBeforeDefend = 32,
    OnAfterDefend = 33,
    OnKill = 35,
    OnDeath = 40,
    OnDeathOther = 42,
};

enum class AbilityTarget : int32_t {
    None = 0,
    Self = 1,
    PlayerSelf = 4,
    PlayerOpponent = 5,
    AllPlayers = 7,
    AllCardsBoard = 10,
    AllCardsHand = 11,
    AllCardsAllPiles = 12,
    AllSlots = 15,
    AllCardData = 17,
    PlayTarget = 20,
    AbilityTriggerer = 25,
    EquippedCard = 27,
    SelectTarget = 30,
    CardSelector = 40,
    ChoiceSelector = 50,
    LastPlayed = 70,
    LastTargeted = 72,
    LastDestroyed = 74,
    LastSummoned = 77,
};

enum class PackType : int32_t { Random = 0, Fixed = 10 };

/// Who begins an adventure level.
enum class LevelFirst : int32_t { Random = 0, Player = 10, AI = 20 };

enum class AIType : int32_t { Random = 0, MiniMax = 10 };

/// How a match hosted by this app runs: through a local socket, or looped back in process.
enum class SoloType : int32_t { UseNetwork = 0, Offline = 10 };

enum class AuthenticatorType : int32_t { LocalSave = 0, Api = 10 };

}  // namespace Vyrmane
