#pragma once

#include <string_view>

#include "core/abilities/ability_data.h"

namespace Vyrmane::Testing {

/// Replaces the catalogue with a small one that uses every condition, filter and effect. Scenes that load
/// content afterwards keep it. See fixture_content.cpp for all of it; the plain parts are:
///
///  - characters (mana, attack/hp): "soldier" (1, 2/3), "knight" (2, 3/5), "giant" (3, 6/15), and "archer"
///    (2, 1/3), whose activated "shoot" deals 2 to a chosen target; the hero "sage";
///  - "wall" (artifact), "sword" (equipment), "trap" (secret), "bolt" (3 damage where it is aimed), and the
///    spells "snipe", "scry", "fork" and "surge", which open a target, card, choice and cost prompt;
///  - decks "shared" (the share deck), "everything", "party_a" and "party_b" (the starting characters) and
///    "puzzle"; levels "first" and "second"; variants "plain" and "foil"; the pack "standard".
void LoadFixtureContent();

/// Adds one ability, written as the members of a JSON object, under an id of its own.
const AbilityData& DefineAbility(std::string_view members);

}  // namespace Vyrmane::Testing
