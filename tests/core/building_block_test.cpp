/*
 * Conditions, filters and effects are written as short JSON members, loaded through DefineAbility
 * or Resolve, and checked against known board states. The scene built here fixes the numbers that
 * the expected answers rest on, so a change to one of its values can shift rows in several tables.
 * Conditions and filters are asked questions of one shared scene, while effects change what they
 * touch and so get a new scene per case. The last two tests leave the scene aside: one needs turns
 * that really pass, the other a seat with a hero.
 */
#include <functional>
#include <map>

#include <fmt/core.h>

#include "match_test.h"
#include "support/core/block_types.h"

namespace Vyrmane::Testing {
namespace {

using Blocks = FixtureTest;

/// Seat 0 has the caster, a hurt knight; seat 1 is hurt and has a giant with a sword in its far back corner.
struct Scene : Table {
    // The Table base and the two card members further down are built before this body runs, so
    // caster and giant already point at cards on the board here.
    Scene() {
        // The knight has 5 hp, so it stands at 4. GetHP subtracts damage from hp, which is why
        // some checks below read the hp field and others GetHP.
        caster->damage = 1;
        // The 2 is the status value. It takes 2 off a character's blow, and it lies on the edge of
        // the two ConditionStatus rows, which ask for 2 and 3.
        giant->AddStatus(StatusType::Armor, 2, 0);
        giant->exhausted = true;
        logic.EquipCard(giant, Put("sword", 1));
        // The deck is shared by both seats. Counting it for "Both" therefore meets a value of 4
        // with two cards, and EffectAddStatCount turns hp 5 into 5 + 2 * 2 = 9.
        PutInDeck("bolt");
        PutInDeck("wall");
        // Below the maximum of 20, so seat 1 counts as damaged and has room for a heal of 2 to
        // show as 17.
        Seat(1).hp = 15;
        Seat(1).mana = 3;
        Seat(1).SetTrait("fire", 2);
        // The roll and the selected value differ, so a condition or effect that read the wrong one
        // would give another answer.
        game.rolled_value = 4;
        game.selected_value = 3;
        // Makes the target "LastTargeted" resolve to the giant without a cast beforehand.
        game.last_target = giant->uid;
    }

    // A slot is column, row and seat. The caster's seat, 0, is the one that owner and opponent are
    // judged from.
    Card* caster = PutOnBoard("knight", {1, 1, 0});
    Card* giant = PutOnBoard("giant", {3, 2, 1});
};

// Walks the three type lists at compile time, writes the smallest JSON that names each block, and
// checks that loading it yields exactly that class. A block added to a list is covered without a
// new case here, unless it brings a required field that the map lacks.
TEST_F(Blocks, EachBlockLoadsByItsOwnName) {
    // The counts guard the loops below: a block dropped from its list would just not be visited,
    // and nothing else here would fail.
    EXPECT_EQ(AllConditions::kCount, 24U);
    EXPECT_EQ(AllFilters::kCount, 5U);
    EXPECT_EQ(AllEffects::kCount, 33U);
    // A reference that each required field can take.
    const std::map<std::string_view, std::string_view> references = {
        {"card_type", "giant"},      {"trait", "fire"},    {"gain_ability", "spark"},
        {"remove_ability", "spark"}, {"ability", "spark"}, {"transform_to", "wall"},
    };
    // The family value is passed for its type alone. The array name is the JSON key, and member
    // points to the AbilityData vector that this key fills, so the two have to match.
    const auto check_family = [&](auto family, std::string_view array, auto member) {
        // The pointer has no name because it only carries the block's type into the lambda.
        decltype(family)::ForEach([&]<class Block>(const Block*) {
            std::string block = fmt::format(R"("class": "{}")", Block::kTypeName);
            // Decided at compile time, so a block without kRequired is loaded from its class name
            // alone. For the others, at() throws when the map has no entry for the field, which
            // makes the gap visible.
            if constexpr (requires { Block::kRequired; }) {
                block += fmt::format(R"(, "{}": "{}")", Block::kRequired, references.at(Block::kRequired));
            }
            // Doubled braces are literal braces to fmt, so this gives text such as "effects":
            // [{"class": "EffectHeal"}].
            const AbilityData& ability = DefineAbility(fmt::format(R"("{}": [{{{}}}])", array, block));
            const auto& loaded = ability.*member;
            // A failed ASSERT returns from this lambda only. It protects loaded[0] below, and the
            // remaining blocks are still checked.
            ASSERT_EQ(loaded.size(), 1U) << Block::kTypeName;
            // typeid of the dereferenced pointer gives the dynamic type, so a class derived from
            // Block would not pass.
            EXPECT_TRUE(typeid(*loaded[0]) == typeid(Block)) << Block::kTypeName;
        });
    };
    check_family(AllConditions(), "conditions_trigger", &AbilityData::conditions_trigger);
    check_family(AllFilters(), "filters_target", &AbilityData::filters_target);
    check_family(AllEffects(), "effects", &AbilityData::effects);
}

// Asks one condition about eleven things and compares the digits as a string. ConditionDamaged
// gives "1 10 01 000 11": the trigger passes, the knight is hurt and the giant is not, seat 1 is
// hurt and seat 0 is not, and slots are refused. IsFalse does not simply flip the row:
// ConditionCardPile for the hand still refuses players and slots. In the ConditionSlotRange row
// the giant's slot is two columns and one row away, so it is the other seat that rules it out.
TEST_F(Blocks, ConditionsAnswerForEachKindOfTarget) {
    // One digit each: the trigger; the knight and the giant; players 0 and 1; the knight's slot, the empty
    // one diagonal to it and the giant's; the definitions of the knight and the hero.
    const std::pair<const char*, const char*> cases[] = {
        {R"("ConditionCardData", "card_type": "giant")", "1 01 00 000 11"},
        {R"("ConditionCardPile", "type": "Board")", "1 11 00 111 11"},
        {R"("ConditionCardPile", "type": "Hand", "oper": "IsFalse")", "1 11 00 000 11"},
        {R"("ConditionCardPile", "type": "Character", "oper": "IsFalse")", "1 00 00 000 11"},
        {R"("ConditionCardType", "has_team": "red", "has_trait": "warrior", "oper": "IsFalse")",
         "1 01 00 000 10"},
        {R"("ConditionCount", "target": "Both", "pile": "Deck", "value": 4)", "1 11 11 111 11"},
        {R"("ConditionCount", "target": "Opponent", "pile": "Board", "has_team": "red", "value": 1)",
         "0 11 11 111 11"},
        {R"("ConditionDamaged")", "1 10 01 000 11"},
        {R"("ConditionDeckbuilding")", "1 11 11 111 10"},
        {R"("ConditionEquipped")", "1 01 00 000 11"},
        {R"("ConditionExhaust", "oper": "IsFalse")", "1 10 11 111 11"},
        {R"("ConditionOwner")", "1 10 10 110 11"},
        {R"("ConditionOwnerAI")", "1 11 11 111 11"},
        {R"("ConditionPlayerStat", "type": "Mana", "oper": "LessEqual", "value": 3)", "1 01 01 111 11"},
        {R"("ConditionRolled", "oper": "NotEqual", "value": 4)", "0 00 00 000 11"},
        {R"("ConditionSelectedValue", "oper": "Less", "value": 3)", "0 11 11 111 11"},
        {R"("ConditionSelf")", "1 10 10 100 11"},
        {R"("ConditionSlotDist")", "1 10 11 100 11"},
        {R"("ConditionSlotDist", "diagonals": true)", "1 10 11 110 11"},
        {R"("ConditionSlotEmpty")", "1 00 00 010 11"},
        {R"("ConditionSlotRange", "range_x": 2)", "1 10 11 110 11"},
        {R"("ConditionSlotValue", "oper_x": "Greater", "value_x": 2, "value_y": 2)", "1 01 11 001 11"},
        {R"("ConditionStat", "type": "HP", "oper": "GreaterEqual", "value": 15)", "1 01 11 111 11"},
        {R"("ConditionStat", "type": "Attack", "oper": "Less", "value": 4)", "1 10 00 111 11"},
        {R"("ConditionStatus", "has_status": "Armor", "value": 2)", "1 01 00 001 11"},
        {R"("ConditionStatus", "has_status": "Armor", "value": 3, "oper": "IsFalse")", "1 11 11 101 11"},
        {R"("ConditionTarget", "type": "Player")", "1 00 11 000 11"},
        {R"("ConditionTrait", "trait": "fire", "value": 2)", "1 00 01 111 11"},
        {R"("ConditionTurn", "oper": "IsFalse")", "0 11 11 111 11"},
    };
    // One scene serves the whole table because asking a condition is expected to change nothing. A
    // condition that altered the game would spoil the rows after it.
    Scene scene;
    for (const auto& [members, expected] : cases) {
        const AbilityData& ability =
            DefineAbility(fmt::format(R"("conditions_target": [{{"class": {}}}])", members));
        // at() throws if the condition failed to load, where an index would read past the end.
        const ConditionData& condition = *ability.conditions_target.at(0);
        const AbilityQuery query{scene.game, ability, *scene.caster};
        // The fold starts with a space and appends one digit per argument, in argument order. The
        // argument's type selects the overload, so the same lambda serves cards, players, slots
        // and card definitions.
        const auto ask = [&](const auto&... targets) {
            return (std::string(" ") + ... + (condition.IsTargetConditionMet(query, targets) ? "1" : "0"));
        };
        // The groups must stay in the order described above the table, since the digits carry no
        // labels.
        const std::string answers = (condition.IsTriggerConditionMet(query) ? "1" : "0") +
                                    ask(*scene.caster, *scene.giant) + ask(scene.Seat(0), scene.Seat(1)) +
                                    ask(scene.caster->slot, Slot(2, 2, 0), scene.giant->slot) +
                                    ask(*CardData::Get("knight"), *CardData::Get("sage"));
        EXPECT_EQ(answers, expected) << members;
    }

    // Set after the loop because the ConditionOwnerAI row holds the answers for a seat that the AI
    // does not run. With the flag on, "shoot" must refuse its caster's own seat.
    scene.Seat(0).is_ai = true;
    EXPECT_FALSE(AbilityData::Get("shoot")->CanTarget(scene.game, *scene.caster, scene.Seat(0)));
}

// A target mode first lists cards, then the filters narrow that list in the order written.
// FilterFirst with 3 leaves bolt, wall and knight, and FilterHighestStat then keeps both that tie
// on hp. FilterLast counts from the end, giving "sword giant", and an amount of 0 keeps nothing.
// FilterRandom draws 2 of 2 cards, so its row does not depend on chance.
TEST_F(Blocks, TargetModesAndFiltersPickTheirCards) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("AllCardsAllPiles")", "bolt wall knight giant sword"},
        {R"("AllCardsHand", "filters_target": ["FilterHighestStat"])", ""},
        {R"("LastTargeted")", "giant"},
        {R"("LastPlayed")", ""},
        {R"("AllCardsAllPiles", "filters_target": [{"class": "FilterFirst", "amount": 0}])", ""},
        {R"("AllCardsAllPiles", "filters_target": [{"class": "FilterLast", "amount": 2}])", "sword giant"},
        {R"("AllCardsBoard", "filters_target": [{"class": "FilterRandom", "amount": 2}])", "knight giant"},
        {R"("AllCardsAllPiles", "filters_target": [{"class": "FilterLowestStat", "stat": "Mana"}])",
         "bolt wall sword"},
        {R"("AllCardsAllPiles", "filters_target": [{"class": "FilterFirst", "amount": 3},
            {"class": "FilterHighestStat", "stat": "HP"}])",
         "wall knight"},
    };
    Scene scene;
    for (const auto& [target, expected] : cases) {
        // The case text begins with the target's name and may run on into further members, so one
        // placeholder carries both.
        const AbilityData& ability = DefineAbility(fmt::format(R"("target": {})", target));
        // The ids are compared as one string, so the order of the cards counts as well as the
        // choice.
        EXPECT_EQ(Ids(ability.GetCardTargets(scene.game, *scene.caster)), expected) << target;
    }
}

// The effects of a case run in order on the same target, so later ones see what earlier ones did.
// In the fire case the trait of 2 raises the damage from 2 to 4: armor cuts that to 2 on the
// giant, while the knight's last 4 hp are gone. EffectAttack lands 3 - 2 = 1 on the giant and
// leaves the knight able to attack.
TEST_F(Blocks, EffectsDoWhatTheySay) {
    using Check = std::function<bool(Scene&)>;
    // Each runs with the value 2. "LastTargeted" is the giant.
    const struct {
        const char* target;
        // The inside of a JSON array. A bare string names a block with its default fields, an
        // object sets some of them.
        const char* effects;
        Check holds;
    } cases[] = {
        {"Self", R"({"class": "EffectAddStat", "type": "Attack"})",
         [](Scene& s) { return s.caster->attack == 5; }},
        {"PlayerOpponent",
         R"({"class": "EffectAddStat", "type": "HP"}, {"class": "EffectAddStat", "type": "Mana"})",
         [](Scene& s) {
             // A bonus to hp lifts the maximum too, from 20 to 22, whereas mana goes from 3 to 5
             // with its maximum at 10.
             return s.Seat(1).hp == 17 && s.Seat(1).hp_max == 22 && s.Seat(1).mana == 5 &&
                    s.Seat(1).mana_max == 10;
         }},
        {"Self", R"({"class": "EffectAddStatCount", "type": "HP", "pile": "Deck"})",
         [](Scene& s) { return s.caster->hp == 9; }},
        {"Self", R"({"class": "EffectAddStatRoll", "type": "Mana"})",
         [](Scene& s) { return s.caster->mana == 6; }},
        {"Self", R"({"class": "EffectSetStat", "type": "HP"})",
         [](Scene& s) { return s.caster->GetHP() == 2; }},
        {"Self", R"({"class": "EffectSetStat", "type": "Attack"}, "EffectResetStat")",
         [](Scene& s) { return s.caster->attack == 3 && s.caster->damage == 1; }},
        {"LastTargeted", R"("EffectAddAttackCount", "EffectExhaust", "EffectAddAttackCount")",
         [](Scene& s) { return s.giant->AsCharacter()->attack_count == 2 && !s.giant->exhausted; }},
        {"AllPlayers", R"("EffectHeal")", [](Scene& s) { return s.Seat(0).hp == 20 && s.Seat(1).hp == 17; }},
        {"AllCardsBoard",
         R"({"class": "EffectAddTrait", "trait": "fire"}, {"class": "EffectDamage", "bonus_damage": "fire"})",
         [](Scene& s) { return s.giant->damage == 2 && !s.game.IsOnBoard(s.caster); }},
        {"PlayerSelf", R"({"class": "EffectMana", "increase_value": true, "increase_max": true})",
         [](Scene& s) { return s.Seat(0).mana == 12 && s.Seat(0).mana_max == 10; }},
        {"Self",
         R"({"class": "EffectAddAbility", "gain_ability": "shoot"}, {"class": "EffectAddAbility", "gain_ability": "shoot"},
            {"class": "EffectRemoveAbility", "remove_ability": "shoot"})",
         [](Scene& s) { return s.caster->GetAbilities().size() == 1; }},
        {"Self",
         R"({"class": "EffectSetTrait", "trait": "fire"}, {"class": "EffectRemoveTrait", "trait": "warrior"})",
         [](Scene& s) { return s.caster->GetTraitValue("fire") == 2 && !s.caster->HasTrait("warrior"); }},
        {"LastTargeted", R"({"class": "EffectClearStatus", "status": "Sleep"})",
         [](Scene& s) { return s.giant->status.size() == 1; }},
        {"LastTargeted", R"("EffectClearStatus")", [](Scene& s) { return s.giant->status.empty(); }},
        {"Self", R"({"class": "EffectRoll", "dice": 1}, {"class": "EffectSelectedValue", "value": 5})",
         [](Scene& s) { return s.game.rolled_value == 1 && s.game.selected_value == 8; }},
        {"None", R"({"class": "EffectRepeat", "ability": "spark"})",
         [](Scene& s) { return s.Seat(1).hp == 13; }},
        {"LastTargeted", R"("EffectAttack")",
         [](Scene& s) { return s.giant->damage == 1 && s.caster->CanAttack(); }},
        {"LastTargeted", R"("EffectChangeOwner", "EffectPlay")",
         [](Scene& s) {
             // The sword does not follow the giant to its new owner: it is taken off and lands in
             // the discard pile.
             return Ids(s.Seat(0).cards_board) == "knight giant" && s.giant->equipped_uid.empty() &&
                    Ids(s.game.shared_discard) == "sword";
         }},
        {"LastTargeted", R"({"class": "EffectCreate", "create_pile": "Hand", "create_opponent": true})",
         [](Scene& s) {
             // The copy has its own uid, so it is looked up through last_summoned and not through
             // the giant's.
             return Ids(s.Seat(1).cards_hand) == "giant" && s.Seat(1).GetHandCard(s.game.last_summoned);
         }},
        {"LastTargeted", R"("EffectDestroy")",
         [](Scene& s) { return s.Seat(0).kill_count == 1 && Ids(s.Seat(1).cards_character) == "giant"; }},
        {"LastTargeted", R"("EffectDestroyEquip")",
         [](Scene& s) { return s.Seat(1).cards_equip.empty() && s.game.IsOnBoard(s.giant); }},
        {"AllCardsAllPiles", R"("EffectDiscard")",
         [](Scene& s) {
             // The knight and the giant are targets too, but characters do not enter the shared
             // discard pile.
             return s.game.shared_deck.empty() && Ids(s.game.shared_discard) == "bolt wall sword";
         }},
        {"LastTargeted", R"("EffectDraw")",
         [](Scene& s) { return Ids(s.Seat(1).cards_hand) == "bolt wall"; }},
        {"LastTargeted", R"({"class": "EffectSendPile", "pile": "Hand"})",
         [](Scene& s) { return s.Seat(0).GetHandCard(s.giant->uid) && s.giant->status.empty(); }},
        {"LastTargeted", R"({"class": "EffectSendPile", "pile": "Character"})",
         [](Scene& s) { return Ids(s.Seat(1).cards_character) == "giant" && s.giant->GetMana() == 3; }},
        {"LastTargeted", R"({"class": "EffectSendPile", "pile": "Board"})",
         [](Scene& s) { return !s.game.GetCard(s.giant->uid); }},
        {"PlayerOpponent", R"({"class": "EffectSummon", "summon": "wall"})",
         [](Scene& s) { return Ids(s.Seat(1).cards_hand) == "wall"; }},
        {"Self", R"({"class": "EffectSummon", "summon": "wall"})",
         [](Scene& s) { return s.game.last_summoned.empty(); }},
        {"Self", R"({"class": "EffectTransform", "transform_to": "giant"})",
         [](Scene& s) { return s.caster->GetHP() == 14; }},
    };
    for (const auto& [target, effects, holds] : cases) {
        SCOPED_TRACE(effects);
        // Built inside the loop so that no case starts from the changes of the one before.
        Scene scene;
        // fmt reads braces only in the format string, so the braces in the effects text need no
        // doubling.
        scene.Resolve(fmt::format(R"("target": "{}", "value": 2, "effects": [{}])", target, effects),
                      scene.caster);
        EXPECT_TRUE(holds(scene));
    }
}

// Casts the same ability twice a turn and expects 1 hp from the pair: 10 becomes 11, then 12 after
// the turn has gone round.
TEST_F(Blocks, OnceHoldsUntilTheNextTurn) {
    TestMatch match;
    match.Start();
    Player& player = *match.game.GetActivePlayer();
    // Leaves room below the maximum, so that a second heal in the same turn would show.
    player.hp = 10;
    for (const int expected_hp : {11, 12}) {
        match.logic.CastAbility(player.hero, AbilityData::Get("meditate"));
        match.logic.CastAbility(player.hero, AbilityData::Get("meditate"));
        EXPECT_EQ(player.hp, expected_hp);
        player.hero->exhausted =
            true;  // As an exhausting effect leaves it; its owner's next turn readies it.
        // Two passes bring the turn back to the same player.
        match.PassTurn();
        match.PassTurn();
    }
}

// Runs effects that would each move an ordinary card to another pile or seat, and expects the hero
// to stay where it is.
TEST_F(Blocks, NoEffectUnseatsAHero) {
    Table table;
    Card* hero = table.Seat(0).hero =
        Card::Create(table.game, *CardData::Get("sage"), nullptr, table.Seat(0));
    table.Resolve(
        R"("target": "Self", "effects": ["EffectDiscard", "EffectPlay", {"class": "EffectSendPile", "pile": "Deck"},
        {"class": "EffectChangeOwner", "owner_opponent": true}])",
        hero);
    // Comparing pointers shows that the seat still holds the same card and not a copy with the
    // same uid.
    EXPECT_EQ(table.Seat(0).GetCard(hero->uid), hero);
}

}  // namespace
}  // namespace Vyrmane::Testing
