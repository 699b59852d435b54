/*
 * Turns an action code into a short text by searching a fixed table of player moves from top to
 * bottom.
 */
#include "core/state/game_action.h"

#include <utility>

namespace Vyrmane {

std::string GameAction::GetString(uint16_t code) {
    static constexpr std::pair<uint16_t, const char*> kNames[] = {
        {PlayCard, "play"},
        {PlayCharacter, "play_character"},
        {Attack, "attack"},
        {AttackPlayer, "attack_player"},
        {Move, "move"},
        {CastAbility, "cast_ability"},
        {SelectCard, "select_card"},
        {SelectPlayer, "select_player"},
        {SelectSlot, "select_slot"},
        {SelectChoice, "select_choice"},
        {SelectCost, "select_cost"},
        {CancelSelect, "cancel_select"},
        {EndTurn, "end_turn"},
        {Resign, "resign"},
        {ChatMessage, "chat"},
    };
    for (const auto& [named_code, name] : kNames) {
        if (named_code == code) {
            return name;
        }
    }
    // Codes without an entry, including those that the server sends and those that nobody defined,
    // come out as digits: NewTurn gives "2015".
    return std::to_string(code);
}

}  // namespace Vyrmane
