#pragma once

#include <cstdint>
#include <string>

namespace Vyrmane {

/// The code that heads every message of a match, and the type of a history entry. Plain numbers rather than
/// an enumeration, because a peer may send any.
struct GameAction {
    static constexpr uint16_t None = 0;

    // From a player to the server.
    static constexpr uint16_t PlayCard = 1000;
    static constexpr uint16_t PlayCharacter = 1002;
    static constexpr uint16_t Attack = 1010;
    static constexpr uint16_t AttackPlayer = 1012;
    static constexpr uint16_t Move = 1015;
    static constexpr uint16_t CastAbility = 1020;
    static constexpr uint16_t SelectCard = 1030;
    static constexpr uint16_t SelectPlayer = 1032;
    static constexpr uint16_t SelectSlot = 1034;
    static constexpr uint16_t SelectChoice = 1036;
    static constexpr uint16_t SelectCost = 1037;
    static constexpr uint16_t CancelSelect = 1039;
    static constexpr uint16_t EndTurn = 1040;
    static constexpr uint16_t Resign = 1050;
    static constexpr uint16_t ChatMessage = 1090;
    static constexpr uint16_t PlayerSettings = 1100;
    static constexpr uint16_t PlayerSettingsAI = 1102;
    static constexpr uint16_t GameSettings = 1105;

    // From the server to the players and observers.
    static constexpr uint16_t Connected = 2000;
    static constexpr uint16_t PlayerReady = 2001;
    static constexpr uint16_t GameStart = 2010;
    static constexpr uint16_t GameEnd = 2012;
    static constexpr uint16_t NewTurn = 2015;
    static constexpr uint16_t CardPlayed = 2020;
    static constexpr uint16_t CardSummoned = 2022;
    static constexpr uint16_t CardTransformed = 2023;
    static constexpr uint16_t CardDiscarded = 2025;
    static constexpr uint16_t CardDrawn = 2026;
    static constexpr uint16_t CardMoved = 2027;
    static constexpr uint16_t AttackStart = 2030;
    static constexpr uint16_t AttackEnd = 2031;
    static constexpr uint16_t AttackPlayerStart = 2032;
    static constexpr uint16_t AttackPlayerEnd = 2033;
    static constexpr uint16_t CardDamaged = 2036;
    static constexpr uint16_t PlayerDamaged = 2037;
    static constexpr uint16_t CardHealed = 2038;
    static constexpr uint16_t PlayerHealed = 2039;
    static constexpr uint16_t AbilityTrigger = 2040;
    static constexpr uint16_t AbilityTargetCard = 2042;
    static constexpr uint16_t AbilityTargetPlayer = 2043;
    static constexpr uint16_t AbilityTargetSlot = 2044;
    static constexpr uint16_t AbilityEnd = 2048;
    static constexpr uint16_t SecretTriggered = 2060;
    static constexpr uint16_t SecretResolved = 2061;
    static constexpr uint16_t ValueRolled = 2070;
    static constexpr uint16_t RefreshAll = 2100;
    static constexpr uint16_t ServerMessage = 2190;

    /// The short name of a player's move ("play", "end_turn"), or else the code in decimal.
    static std::string GetString(uint16_t code);
};

}  // namespace Vyrmane
