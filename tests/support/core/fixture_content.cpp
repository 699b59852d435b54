/*
 * Supplies tests with a small but complete set of game content, held as JSON text in memory, and
 * loads it in place of whatever was loaded before. The larger tables are written in a shortened
 * form, and helper functions expand them into full JSON just before loading. Records refer to one
 * another by id across the tables, so renaming a card, deck, trait or ability means following its
 * id through the other texts. DefineAbility adds single abilities on top of the loaded set, for
 * tests that need one the fixture lacks.
 */
#include "support/core/fixture_content.h"

#include <fmt/core.h>

#include "core/content/content_reader.h"
#include "core/content/data_loader.h"
#include "platform/text.h"

namespace Vyrmane::Testing {
namespace {

// "$" stands for the members that every card of the fixture shares.
constexpr std::string_view kCommonMembers =
    R"("team": "red", "rarity": "common", "deckbuilding": true, "packs": ["standard"])";

// The cards that are not spells. The sage and the giant write out their own members instead of
// using "$": the sage has neither packs nor deckbuilding, and the giant is blue and rare. The
// comma after "$" stands in this text, so kCommonMembers must not end with one, and a "$" cannot
// appear in a title or description, because it would be replaced too. Several ids are used
// elsewhere: the shrine and the spell purge name the archer's ability shoot, fork summons a guard,
// and morph turns its target into a wall.
constexpr std::string_view kPermanents = R"([
{"id": "sage", "title": "贤者", "type": "Hero", "team": "red", "rarity": "rare", "abilities": [
  {"id": "meditate", "trigger": "Activate", "conditions_trigger": ["ConditionOnce"], "target": "PlayerSelf",
   "effects": ["EffectHeal"], "value": 1}]},
{"id": "soldier", "title": "士兵", "type": "Character", $, "mana": 1, "attack": 2, "hp": 3},
{"id": "knight", "title": "骑士", "type": "Character", $, "mana": 2, "attack": 3, "hp": 5, "traits": ["warrior"]},
{"id": "giant", "title": "巨人", "type": "Character", "team": "blue", "rarity": "rare", "deckbuilding": true,
 "packs": ["standard"], "mana": 3, "attack": 6, "hp": 15},
{"id": "archer", "title": "弓手", "type": "Character", $, "mana": 2, "attack": 1, "hp": 3, "abilities": [
  {"id": "shoot", "title": "射击", "desc": "<name>造成<value>点伤害", "trigger": "Activate", "target": "SelectTarget",
   "cooldown": 2, "value": 2, "effects": ["EffectDamage"],
   "conditions_target": [{"class": "ConditionOwnerAI", "oper": "IsFalse"},
                         {"class": "ConditionTarget", "type": "Slot", "oper": "IsFalse"}]}]},
{"id": "captain", "type": "Character", $, "mana": 2, "attack": 1, "hp": 4, "abilities": [
  {"id": "captain_toughens_his_friends", "trigger": "Ongoing", "target": "AllCardsBoard", "value": 2,
   "conditions_target": ["ConditionOwner", {"class": "ConditionSelf", "oper": "IsFalse"}],
   "effects": [{"class": "EffectAddStat", "type": "HP"}]}]},
{"id": "assassin", "type": "Character", $, "mana": 2, "attack": 3, "hp": 2, "abilities": [
  {"id": "lurk", "trigger": "OnPlay", "target": "Self", "status": ["Stealth", "Deathtouch", "Flying"]},
  {"id": "loot", "trigger": "OnKill", "target": "Self", "effects": ["EffectDraw"], "value": 1}]},
{"id": "berserker", "type": "Character", $, "mana": 3, "attack": 4, "hp": 4, "traits": ["warrior"], "abilities": [
  {"id": "rage", "trigger": "Ongoing", "target": "Self", "status": ["Fury", "Trample", "LifeSteal"],
   "conditions_trigger": ["ConditionDamaged"]},
  {"id": "warcry", "trigger": "OnBeforeAttack", "target": "Self", "status": ["AddAttack"], "value": 1, "duration": 1},
  {"id": "gloat", "trigger": "OnAfterAttack", "target": "Self", "effects": ["EffectHeal"], "value": 1}]},
{"id": "guard", "type": "Character", $, "mana": 2, "attack": 2, "hp": 6, "abilities": [
  {"id": "brace", "trigger": "OnPlay", "target": "Self", "status": ["反击", "Armor", "Shell"], "value": 1},
  {"id": "venom", "trigger": "OnAfterDefend", "target": "AbilityTriggerer", "status": ["Poisoned"], "value": 1}]},
{"id": "mourner", "type": "Character", $, "mana": 1, "attack": 1, "hp": 2, "abilities": [
  {"id": "mourn", "trigger": "OnDeathOther", "conditions_trigger": ["ConditionTurn"], "target": "PlayerSelf",
   "effects": [{"class": "EffectMana", "increase_value": true}], "value": 1},
  {"id": "last_gasp", "trigger": "OnDeath", "target": "SelectTarget", "effects": ["EffectDamage"], "value": 1}]},
{"id": "wall", "title": "城墙", "type": "Artifact", $, "mana": 1, "hp": 4},
{"id": "shrine", "type": "Artifact", $, "mana": 2, "hp": 3, "abilities": [
  {"id": "kindle", "trigger": "Ongoing", "target": "PlayerSelf", "value": 1,
   "effects": [{"class": "EffectAddTrait", "trait": "fire"}]},
  {"id": "teach", "trigger": "Ongoing", "target": "AllCardsBoard", "conditions_target": ["ConditionSlotRange"],
   "effects": [{"class": "EffectAddAbility", "gain_ability": "shoot"}]},
  {"id": "dawn", "trigger": "StartOfTurn", "target": "AllCardsBoard", "value": 1, "effects": ["EffectHeal"],
   "conditions_target": [{"class": "ConditionSlotDist", "diagonals": true}]},
  {"id": "dusk", "trigger": "EndOfTurn", "target": "AllPlayers", "value": 1, "effects": ["EffectDamage"],
   "conditions_target": [{"class": "ConditionPlayerStat", "type": "HP", "oper": "Greater", "value": 5}]}]},
{"id": "sword", "title": "宝剑", "type": "Equipment", $, "mana": 1, "hp": 1, "abilities": [
  {"id": "sharp", "trigger": "Ongoing", "target": "EquippedCard", "value": 2,
   "effects": [{"class": "EffectAddStat", "type": "Attack"}]},
  {"id": "polish", "trigger": "Activate", "target": "Self", "conditions_trigger": ["ConditionOnce"],
   "status": ["Shell"]}]},
{"id": "trap", "title": "陷阱", "type": "Secret", $, "mana": 1, "abilities": [
  {"id": "spring", "trigger": "OnBeforeAttack", "target": "AbilityTriggerer", "effects": ["EffectDamage"], "value": 2}]},
{"id": "decoy", "type": "Secret", $, "mana": 1, "abilities": [
  {"id": "mislead", "trigger": "OnBeforeAttack", "target": "PlayerOpponent",
   "effects": [{"class": "EffectAttackRedirect", "attacker_type": "AbilityTriggerer"}]}]},
{"id": "lullaby", "type": "Secret", $, "mana": 1, "abilities": [
  {"id": "lull", "trigger": "OnPlayOther", "target": "LastPlayed", "status": ["Sleep"], "duration": 3,
   "conditions_trigger": [{"class": "ConditionCardType", "has_type": "Character"}]}]},
{"id": "omen", "type": "Secret", $, "mana": 1, "abilities": [
  {"id": "foretell", "trigger": "StartOfTurn", "target": "PlayerSelf", "effects": ["EffectDraw"], "value": 2}]}
])";

// Holds what differs from spell to spell; SpellCards adds the rest. A new entry in kSpells
// therefore needs no other change to become a card, and it also joins the deck "everything" twice.
struct Spell {
    // Serves as the card's title too, and must be unique because the ability's id is built from
    // it.
    std::string_view id;
    int mana;
    // Goes into an object that is already open, right after the trigger member, so it has no outer
    // braces and neither starts nor ends with a comma.
    std::string_view ability;  ///< The members of its one `OnPlay` ability, "cast_<id>".
};

// Twenty spells, whose order here is also their order in the card file and in the deck
// "everything". Abilities under chain_abilities carry ids of their own but no trigger, since their
// parent leads to them. In discover, for example, the first ability creates two random
// deckbuilding cards in Temp; discover_pick then offers that pile, sends the choice to the hand
// and clears Temp, in that order, so that the chosen card has left the pile before it is cleared.
// Costs run from 0 for mill to 3, except for surge, which costs 100.
constexpr Spell kSpells[] = {
    {"bolt", 1,
     R"("target": "PlayTarget", "value": 3, "effects": [{"class": "EffectDamage", "bonus_damage": "fire"}],
        "conditions_target": [{"class": "ConditionSlotEmpty", "oper": "IsFalse"}])"},
    {"snipe", 1, R"("target": "SelectTarget", "value": 2, "effects": ["EffectDamage"])"},
    {"scry", 1,
     R"("target": "CardSelector", "conditions_target": [{"class": "ConditionCardPile", "type": "Deck"}],
        "filters_target": [{"class": "FilterFirst", "amount": 3}], "effects": [{"class": "EffectSendPile", "pile": "Hand"}])"},
    {"fork", 1, R"("target": "ChoiceSelector", "chain_abilities": [
        {"id": "fork_draw", "target": "PlayerSelf", "value": 2, "effects": ["EffectShuffle", "EffectDraw"]},
        {"id": "fork_summon", "target": "AllSlots", "effects": [{"class": "EffectSummon", "summon": "guard"}],
         "conditions_target": ["ConditionOwner", "ConditionSlotEmpty"], "filters_target": [{"class": "FilterLast", "amount": 2}]}])"},
    {"surge", 100, R"("conditions_trigger": [{"class": "ConditionSelectedValue", "oper": "Greater"}],
        "effects": [{"class": "EffectRepeat", "ability": "spark", "type": "SelectedValue"}])"},
    {"recall", 2, R"("target": "CardSelector", "effects": ["EffectPlay"],
        "conditions_target": [{"class": "ConditionCardData", "card_type": "recall", "oper": "IsFalse"}])"},
    {"steal", 3, R"("target": "SelectTarget", "effects": ["EffectChangeOwner", "EffectPlay"])"},
    {"mill", 0,
     R"("target": "AllCardsAllPiles", "effects": ["EffectDiscard"], "filters_target": [{"class": "FilterRandom", "amount": 2}])"},
    {"bury", 1, R"("target": "CardSelector", "effects": [{"class": "EffectSendPile", "pile": "Deck"}])"},
    {"discover", 1, R"("target": "AllCardData", "conditions_target": ["ConditionDeckbuilding"],
        "filters_target": [{"class": "FilterRandom", "amount": 2}], "effects": [{"class": "EffectCreate", "create_pile": "Temp"}],
        "chain_abilities": [{"id": "discover_pick", "target": "CardSelector",
            "conditions_target": [{"class": "ConditionCardPile", "type": "Temp"}],
            "effects": [{"class": "EffectSendPile", "pile": "Hand"}, "EffectClearTemp"]}])"},
    {"gamble", 1,
     R"("target": "PlayerSelf", "effects": ["EffectRoll", {"class": "EffectSelectedValue", "value": 1}],
        "chain_abilities": [{"id": "gamble_win", "target": "AllCardsBoard",
            "conditions_trigger": [{"class": "ConditionRolled", "oper": "Greater", "value": 2}],
            "filters_target": [{"class": "FilterLowestStat", "stat": "Attack"}],
            "effects": [{"class": "EffectAddStatRoll", "type": "Attack"}]}])"},
    {"smite", 3, R"("target": "AllCardsBoard", "effects": ["EffectDestroy"],
        "conditions_trigger": [{"class": "ConditionCount", "target": "Both", "pile": "Board", "oper": "Greater", "value": 1}],
        "filters_target": [{"class": "FilterHighestStat", "stat": "HP"}])"},
    {"rust", 1,
     R"("target": "AllCardsBoard", "conditions_target": ["ConditionEquipped"], "effects": ["EffectDestroyEquip"])"},
    {"morph", 2, R"("target": "PlayTarget", "effects": [{"class": "EffectTransform", "transform_to": "wall"}],
        "conditions_target": [{"class": "ConditionStat", "type": "Attack", "oper": "Greater", "value": 2}])"},
    {"train", 1,
     R"("target": "AllCardsBoard", "value": 1, "conditions_target": [{"class": "ConditionExhaust", "oper": "IsFalse"},
            {"class": "ConditionSlotValue", "oper_x": "Greater", "value_y": 1}],
        "effects": [{"class": "EffectAddStatCount", "type": "HP", "pile": "Board", "has_trait": "warrior"},
            {"class": "EffectSetTrait", "trait": "fire"}, {"class": "EffectExhaust"}, "EffectAddAttackCount"])"},
    {"purge", 1,
     R"("target": "AllCardsBoard", "conditions_target": [{"class": "ConditionTrait", "trait": "fire", "oper": "Less", "value": 2}],
        "effects": ["EffectClearStatus", "EffectResetStat", {"class": "EffectRemoveTrait", "trait": "warrior"},
            {"class": "EffectRemoveAbility", "remove_ability": "shoot"}])"},
    {"hex", 1, R"("target": "PlayTarget", "value": 1, "duration": 2, "status": ["Silenced", "Paralysed"],
        "conditions_target": [{"class": "ConditionStatus", "has_status": "神券", "oper": "IsFalse"}],
        "effects": [{"class": "EffectSetStat", "type": "Attack"}])"},
    {"bless", 1,
     R"("target": "PlayTarget", "duration": 2, "status": ["Invincibility", "SpellImmunity", "神券"])"},
    {"tax", 1,
     R"("target": "AllCardsHand", "value": 1, "status": ["AddManaCost"], "filters_target": ["FilterLast"])"},
    {"incite", 1,
     R"("target": "PlayTarget", "chain_abilities": [{"id": "incite_attack", "target": "AllCardsBoard",
        "effects": [{"class": "EffectAttack", "attacker_type": "LastTargeted"}]}])"},
};

// An ability that belongs to no card. The spell surge names it in its EffectRepeat, so its id has
// to stay "spark" in both places. Like the chained abilities, it has no trigger.
constexpr std::string_view kAbilities = R"([
{"id": "spark", "target": "PlayerOpponent", "effects": ["EffectDamage"], "value": 1}
])";

// In this text "$" stands for the ids from TwoOfEachSpell, not for the common card members, and
// the comma that parts them from "wall" comes with the ids. The shared deck has 30 cards and no
// characters. Each party has six characters and no hero, to agree with deck_size in kGameplay, and
// the two have the soldier, the knight and the archer in common. The puzzle names its class
// because it has members that the other decks lack: starting health, starting mana and a wall
// already placed on the board.
constexpr std::string_view kDecks = R"([
{"id": "shared", "title": "公共牌库", "hero": "sage", "cards": [
  "bolt", "bolt", "bolt", "bolt", "bolt", "bolt", "bolt", "bolt", "bolt", "bolt", "wall", "wall", "wall", "wall",
  "sword", "sword", "sword", "sword", "trap", "trap", "trap", "trap", "snipe", "snipe", "scry", "scry", "fork",
  "fork", "surge", "surge"]},
{"id": "everything", "title": "万象", "hero": "sage", "cards": [$
  "wall", "wall", "shrine", "shrine", "sword", "sword", "sword", "trap", "decoy", "lullaby", "omen", "mourner",
  "berserker", "assassin"]},
{"id": "party_a", "title": "甲队", "cards": ["soldier", "knight", "archer", "captain", "assassin", "mourner"]},
{"id": "party_b", "title": "乙队", "cards": ["soldier", "knight", "archer", "giant", "berserker", "guard"]},
{"id": "puzzle", "class": "DeckPuzzleData", "title": "残局", "cards": ["bolt", "bolt"], "start_hp": 7, "start_mana": 4,
 "board_cards": [{"card": "wall", "slot": {"x": 1, "y": 2}}]}
])";

// Names decks of kDecks by id. The deck_size of 6 equals the number of cards in party_a and
// party_b, so a change to the size or to either party has to be made in both places.
constexpr std::string_view kGameplay = R"({
"share_deck": "shared", "player1_starting_characters": "party_a", "player2_starting_characters": "party_b",
"deck_size": 6, "free_decks": ["party_a"], "starter_decks": ["party_a", "party_b"], "ai_decks": ["party_b"]
})";

// Expands kSpells into one JSON array of cards. The opening bracket is written with the first
// spell and a comma before each later one, so the result is well formed as long as the table has
// at least one entry. The entry bolt becomes a card with id and title "bolt", type Spell, the
// common members, mana 1 and one ability "cast_bolt", whose members after the trigger are the
// entry's own text.
std::string SpellCards() {
    std::string cards;
    for (const Spell& spell : kSpells) {
        // Doubled braces in the format string come out as single ones. The braces inside a spell's
        // ability text need no doubling, because that text is an argument and is copied as it
        // stands.
        cards += fmt::format(
            R"({0}{{"id": "{1}", "title": "{1}", "type": "Spell", {2}, "mana": {3},
                    "abilities": [{{"id": "cast_{1}", "trigger": "OnPlay", {4}}}]}})",
            cards.empty() ? "[" : ",", spell.id, kCommonMembers, spell.mana, spell.ability);
    }
    return cards + "]";
}

// Gives a list such as "bolt", "bolt", "snipe", "snipe" and so on, with a comma after the last id
// too. That comma is needed, because kDecks goes on with "wall" directly after the "$". Twenty
// spells make 40 ids, and with the 14 cards written out in the deck "everything" has 54.
std::string TwoOfEachSpell() {
    std::string ids;
    for (const Spell& spell : kSpells) {
        ids += fmt::format(R"("{0}", "{0}", )", spell.id);
    }
    return ids;
}

// Builds a record for each named status from the enum's own table of names, so a status added to
// the enum gets its record without a change here. Armor, for example, gets the effect and title
// "Armor" and the description "Armor <value>". The angle brackets mean nothing to the formatter,
// so the placeholder reaches the content unfilled.
std::string Statuses() {
    std::string statuses;
    for (const std::string_view name : EnumNames::kTable<StatusType>) {
        // Values without a name and the value None are no statuses to describe, so they get no
        // record.
        if (!name.empty() && name != "None") {
            statuses +=
                fmt::format(R"({0}{{"effect": "{1}", "title": "{1}", "desc": "{1} <value>", "hvalue": 1}})",
                            statuses.empty() ? "[" : ",", name);
        }
    }
    return statuses + "]";
}

}  // namespace

// Unloads first, so that nothing from an earlier test mixes with the fixture, and calling it again
// starts from the same content. An ability from DefineAbility has to be added after this call to
// be there for the test.
void LoadFixtureContent() {
    DataLoader::Unload();
    // Pairs each file name with its text, so no folder of content is needed. In the pack, each
    // list has a single entry with probability 1, which settles the outcome: the first card is
    // rare, and the giant is the one rare card in that pack; the others are common, and all are
    // plain. The levels stand in reverse, with level 2 before level 1, so their order in the list
    // differs from their order by number. The two teams give their colours in different forms, one
    // as hexadecimal text and one as three numbers.
    DataLoader::LoadFiles({
        {"cards/permanents.json", Texts::Replace(kPermanents, "$", kCommonMembers)},
        {"cards/spells.json", SpellCards()},
        {"abilities.json", std::string(kAbilities)},
        {"decks.json", Texts::Replace(kDecks, "$", TwoOfEachSpell())},
        {"statuses.json", Statuses()},
        {"gameplay.json", std::string(kGameplay)},
        {"teams.json", R"([{"id": "red", "color": "#ff0000"}, {"id": "blue", "color": [0, 0, 1]}])"},
        {"rarities.json", R"([{"id": "common", "rank": 1}, {"id": "rare", "rank": 2}])"},
        {"traits.json", R"([{"id": "warrior"}, {"id": "fire"}])"},
        {"variants.json", R"([{"id": "plain", "is_default": true}, {"id": "foil", "cost_factor": 3}])"},
        {"packs.json", R"([{"id": "standard", "rarities_1st": [{"rarity": "rare", "probability": 1}],
            "rarities": [{"rarity": "common", "probability": 1}], "variants": [{"variant": "plain", "probability": 1}]}])"},
        {"levels.json", R"([
            {"id": "second", "level": 2, "player_deck": "puzzle", "ai_deck": "party_b", "first_player": "AI"},
            {"id": "first", "level": 1, "player_deck": "party_a", "ai_deck": "party_b", "first_player": "Player",
             "reward_packs": ["standard"], "reward_cards": ["giant"]}])"},
        {"avatars.json", R"([{"id": "文昌星君"}, {"id": "玄武", "sort_order": 1}])"},
        {"cardbacks.json", R"([{"id": "classic"}])"},
        {"rewards.json", R"([{"id": "welcome", "coins": 50, "repeat": false}])"},
    });
}

// Takes the members without the outer braces, for example "target": "Self", "value": 1, and adds
// them to the catalogue as a new ability. Members that are left out keep the defaults of
// AbilityData.
const AbilityData& DefineAbility(std::string_view members) {
    const auto ability = std::make_shared<AbilityData>();
    // Numbered by how many abilities exist already: with 40 loaded, the new one is "defined_40"
    // and the next "defined_41". The id is set before reading because it also names the parsed
    // text.
    ability->id = fmt::format("defined_{}", AbilityData::GetAll().size());
    // Of the three braces on each side, the outer two print one literal brace and the inner one
    // belongs to the placeholder, so the members end up inside a JSON object.
    ContentReader::Read(ContentNode::Parse(ability->id, fmt::format("{{{}}}", members)).value(), *ability);
    return Catalogue<AbilityData>::Add(ability);
}

}  // namespace Vyrmane::Testing
