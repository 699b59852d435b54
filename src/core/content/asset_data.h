/*
 * Holds one process-wide set of names for shared battle effects, sounds and music. Readers use Get
 * and writers use Edit, and both reach the same object, so a change shows through references taken
 * earlier.
 */
#pragma once

#include <string>

#include "platform/record.h"

namespace Vyrmane {

/// The effect templates and sounds that the whole battle scene shares.
struct AssetData {
    // Each string is empty until it is filled in.
    std::string card_spawn_fx, card_destroy_fx, card_attack_fx, card_damage_fx, card_exhausted_fx;
    std::string player_damage_fx, damage_fx;
    std::string play_card_fx, play_card_other_fx, play_secret_fx, play_secret_other_fx;
    std::string dice_roll_fx, hover_text_box, new_turn_fx, win_fx, lose_fx, tied_fx;
    std::string card_spawn_audio, card_destroy_audio, card_attack_audio, card_move_audio, card_damage_audio;
    std::string player_damage_audio, hand_card_click_audio, new_turn_audio;
    std::string win_audio, defeat_audio, win_music, defeat_music;
    VYR_RECORD(AssetData, card_spawn_fx, card_destroy_fx, card_attack_fx, card_damage_fx, card_exhausted_fx,
               player_damage_fx, damage_fx, play_card_fx, play_card_other_fx, play_secret_fx,
               play_secret_other_fx, dice_roll_fx, hover_text_box, new_turn_fx, win_fx, lose_fx, tied_fx,
               card_spawn_audio, card_destroy_audio, card_attack_audio, card_move_audio, card_damage_audio,
               player_damage_audio, hand_card_click_audio, new_turn_audio, win_audio, defeat_audio, win_music,
               defeat_music)

    static const AssetData& Get() { return Edit(); }
    /// For the loader and tests.
    static AssetData& Edit() {
        // Created on the first call, which C++ makes safe between threads. Later writes have no
        // lock, so they must be finished before other threads read.
        static AssetData assets;
        return assets;
    }
};

}  // namespace Vyrmane
