/*
 * Checks how abilities gather their targets, test their conditions, wait in the queue, chain, cool
 * down and describe themselves. A test usually lays out a Table by putting cards straight into
 * place, writes an ability as JSON members for DefineAbility, and then either asks the definition
 * for its targets or lets the match logic carry it out. Triggering and resolving are separate
 * steps: TriggerCardAbility only queues, and what is queued happens in ResolveAll, so a test can
 * change the state in between. The starting 20 hp of a seat is the base of the damage sums.
 */
#include <set>

#include <fmt/core.h>

#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using Abilities = FixtureTest;

// Turns the targets into one line of text, so that a comparison covers their order as well as
// their number and a failure shows both lists. No targets give an empty string.
std::string Describe(const std::vector<Player*>& players) {
    std::string text;
    for (const Player* player : players) {
        text += fmt::format("{}{}", text.empty() ? "" : " ", player->player_id);
    }
    return text;
}

// Writes a slot as (x,y,p), with p as the seat it belongs to.
std::string Describe(const std::vector<Slot>& slots) {
    std::string text;
    for (const Slot slot : slots) {
        text += fmt::format("{}({},{},{})", text.empty() ? "" : " ", slot.x, slot.y, slot.p);
    }
    return text;
}

std::string Describe(const std::vector<const CardData*>& definitions) {
    std::string text;
    for (const CardData* definition : definitions) {
        text += (text.empty() ? "" : " ") + definition->id;
    }
    return text;
}

TEST_F(Abilities, PlayersSlotsAndDefinitionsAreGatheredByTheirModes) {
    Table table;
    Card* soldier = table.PutOnBoard("soldier", {2, 1, 0});
    // The seat of the caster is refused, yet the caster's own seat is still its own.
    constexpr std::string_view kNotMine =
        R"("conditions_target": [{"class": "ConditionOwner", "oper": "IsFalse"}])";
    // The condition refuses seat 0, the caster's. PlayerSelf returns it all the same, while
    // AllPlayers is filtered down to seat 1. AllCardsBoard names cards and not seats, so it gives
    // no player.
    const std::pair<std::string_view, std::string_view> players[] = {
        {"PlayerSelf", "0"}, {"PlayerOpponent", "1"}, {"AllPlayers", "1"}, {"AllCardsBoard", ""}};
    for (const auto& [mode, expected] : players) {
        const AbilityData& ability = DefineAbility(fmt::format(R"("target": "{}", {})", mode, kNotMine));
        EXPECT_EQ(Describe(ability.GetPlayerTargets(table.game, *soldier)), expected) << mode;
    }

    // The soldier stands on (2,1,0), so the distance condition lets through that slot and its
    // neighbours (1,1,0), (3,1,0) and (2,2,0). Without ConditionSelf its own slot stays in, and
    // FilterLast with 2 then hands out the last two starting from the end, hence (2,2,0) before
    // (3,1,0). The AllCardData case with three filters still expects four definitions: filters do
    // not narrow that mode.
    const std::pair<std::string_view, std::string_view> others[] = {
        {R"("target": "AllSlots", "conditions_target": ["ConditionOwner", "ConditionSlotDist",
            {"class": "ConditionSelf", "oper": "IsFalse"}])",
         "(1,1,0) (3,1,0) (2,2,0)"},
        {R"("target": "AllSlots", "conditions_target": ["ConditionOwner", "ConditionSlotDist"],
            "filters_target": [{"class": "FilterLast", "amount": 2}])",
         "(2,2,0) (3,1,0)"},
        {R"("target": "AllSlots", "conditions_target": [{"class": "ConditionSlotEmpty", "oper": "IsFalse"}])",
         "(2,1,0)"},
        {R"("target": "AllCardData", "conditions_target": [{"class": "ConditionCardType", "has_type": "Secret"}],
            "filters_target": ["FilterFirst", "FilterLast", "FilterHighestStat"])",
         "trap decoy lullaby omen"},
        {R"("target": "AllCardData", "conditions_target": [{"class": "ConditionCardType", "has_team": "blue"}])",
         "giant"},
        {R"("target": "PlayerSelf", "conditions_target": ["ConditionDeckbuilding"])", ""},
    };
    for (const auto& [members, expected] : others) {
        const AbilityData& ability = DefineAbility(members);
        // A mode fills at most one of the two lists, so joining both texts lets one table serve
        // slots and definitions, and also shows that the other list stayed empty.
        EXPECT_EQ(Describe(ability.GetSlotTargets(table.game, *soldier)) +
                      Describe(ability.GetCardDataTargets(table.game, *soldier)),
                  expected)
            << members;
    }
}

TEST_F(Abilities, APlayTargetIsThePlayerTheCardOrTheSlotAimedAt) {
    Table table;
    Card* knight = table.PutOnBoard("knight", {1, 1, 1});
    Card* hidden = table.PutOnBoard("knight", {2, 1, 1});
    hidden->AddStatus(StatusType::Stealth, 0, 0);
    constexpr std::string_view kAimed =
        R"("target": "PlayTarget", "value": 2, "effects": ["EffectDamage", {"class": "EffectSummon", "summon": "wall"}])";
    // Four aims in turn: a visible card, a stealthed card, the seat of player 1 and an empty slot.
    // The bolt merely carries the ability, and its slot is set by hand as if it had been played
    // there.
    for (const Slot slot : {knight->slot, hidden->slot, Slot(1), Slot(3, 1, 0)}) {
        Card* spell = table.Put("bolt", 0);
        spell->slot = slot;
        table.Resolve(kAimed, spell);
    }
    EXPECT_EQ(knight->damage, 2);
    EXPECT_EQ(hidden->damage, 0);
    // The visible knight was aimed at first, and it is still the last target at the end: the
    // stealthed card, the seat and the empty slot do not replace it.
    EXPECT_EQ(table.game.last_target, knight->uid);
    // Aiming at the seat costs it 20 - 2 = 18 hp and puts the summoned wall in that player's hand.
    // Aiming at the empty slot hurts nobody and places the wall there. The two occupied slots get
    // no wall, so one in the hand and one on the board are all there are.
    EXPECT_EQ(table.Seat(1).hp, 18);
    EXPECT_EQ(Ids(table.Seat(1).cards_hand), "wall");
    EXPECT_EQ(Ids(table.Seat(0).cards_board), "wall");
    EXPECT_EQ(table.game.GetSlotCard({3, 1, 0})->card_id, "wall");
}

TEST_F(Abilities, AHeroSeesEveryPlayAndEveryDeath) {
    Table table;
    // The hero is created straight into the seat and stands on no slot, so its abilities have to
    // be reached apart from those of the cards on the board.
    Card* hero = table.Seat(1).hero =
        Card::Create(table.game, *CardData::Get("sage"), nullptr, table.Seat(1));
    for (const auto& [trigger, value] : {std::pair{"OnPlayOther", 1}, std::pair{"OnDeathOther", 5}}) {
        // The hero belongs to seat 1, so its PlayerOpponent is seat 0, the one that plays the
        // cards below.
        hero->AddAbility(DefineAbility(fmt::format(
            R"("trigger": "{}", "target": "PlayerOpponent", "effects": ["EffectDamage"], "value": {})",
            trigger, value)));
    }
    const Card* soldier = table.Play("soldier", {1, 1, 0});
    table.Play("bolt", soldier->slot);
    EXPECT_FALSE(table.game.IsOnBoard(soldier));
    // Two plays at 1 each, the soldier and the bolt, and the soldier's death at 5 leave 13.
    EXPECT_EQ(table.Seat(0).hp, 20 - 1 - 1 - 5);
}

TEST_F(Abilities, ConditionsAreAskedAtTheTriggerAndDelayedOnesWhenTheyComeUp) {
    Table table;
    Card* caster = table.PutOnBoard("soldier", {1, 1, 0});
    const AbilityData& spark_if_high = DefineAbility(
        R"("target": "PlayerOpponent", "value": 1, "effects": ["EffectDamage"],
           "conditions_trigger": [{"class": "ConditionSelectedValue", "oper": "Greater", "value": 5}])");
    // At the trigger the value is 3, which is not greater than 5, so nothing is queued. Raising it
    // to 9 before the queue runs must not bring the ability back.
    table.game.selected_value = 3;
    table.logic.TriggerCardAbility(&spark_if_high, caster);
    table.game.selected_value = 9;
    table.logic.GetResolveQueue().ResolveAll();
    EXPECT_EQ(table.Seat(1).hp, 20);

    // The repeats are queued while the value is still 3, and tested after it has become 9.
    table.game.selected_value = 3;
    // The first repeat queues 2 runs, from the ability's value, and the second queues 3, from the
    // selected value at that moment. The last effect then sets 9, so all five runs pass the test
    // when they come up and do 1 damage each. Had the second repeat read the 9, the seat would
    // have lost 11. Doubled braces are fmt's way of writing a literal one.
    table.Resolve(fmt::format(R"("target": "PlayerSelf", "value": 2, "effects": [
                      {{"class": "EffectRepeat", "ability": "{0}"}},
                      {{"class": "EffectRepeat", "ability": "{0}", "type": "SelectedValue"}},
                      {{"class": "EffectSelectedValue", "oper": "Set", "value": 9}}])",
                              spark_if_high.id),
                  caster);
    EXPECT_EQ(table.Seat(1).hp, 20 - 2 - 3);
}

TEST_F(Abilities, ASilencedCasterResolvesNothingThatWasQueued) {
    Table table;
    Card* caster = table.PutOnBoard("soldier", {1, 1, 0});
    Scope scope;
    int started = 0;
    table.logic.onAbilityStart.Add(&scope, [&](const AbilityData*, Card*) { ++started; });
    // Silence is tried from both sides: first it falls on a caster whose ability is already
    // queued, then the ability is triggered on a caster already silenced. Neither may start, do
    // damage or be recorded as played.
    table.logic.TriggerCardAbility(AbilityData::Get("spark"), caster);
    caster->AddStatus(StatusType::Silenced, 0, 0);
    table.logic.GetResolveQueue().ResolveAll();
    table.logic.TriggerCardAbility(AbilityData::Get("spark"), caster);
    table.logic.GetResolveQueue().ResolveAll();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(table.Seat(1).hp, 20);
    EXPECT_TRUE(table.game.ability_played.empty());
}

TEST_F(Abilities, ChainedAbilitiesEachTestTheirOwnConditions) {
    Table table;
    Card* caster = table.PutOnBoard("soldier", {1, 1, 0});
    // It is the caster's turn, so this condition fails. Its 5 damage makes a wrongly run link easy
    // to tell from the others.
    const AbilityData& not_in_my_turn = DefineAbility(
        R"("target": "PlayerOpponent", "value": 5, "effects": ["EffectDamage"],
           "conditions_trigger": [{"class": "ConditionTurn", "oper": "IsFalse"}])");
    // The trigger says OnDeath although nobody dies: a link in a chain is run by its parent, and
    // its own trigger is not asked.
    const AbilityData& whenever = DefineAbility(
        R"("trigger": "OnDeath", "target": "PlayerOpponent", "value": 1, "effects": ["EffectDamage"])");
    const AbilityData& on_me =
        DefineAbility(R"("target": "AbilityTriggerer", "value": 1, "effects": ["EffectDamage"])");
    table.Resolve(fmt::format(R"("target": "None", "chain_abilities": ["{}", "{}", "{}"])", not_in_my_turn.id,
                              whenever.id, on_me.id),
                  caster);
    // Only the second link hurts the opponent, 20 - 1 = 19. The third hits the caster, who counts
    // as the triggerer here, and the refused first link does not stop the two after it.
    EXPECT_EQ(table.Seat(1).hp, 19);
    EXPECT_EQ(caster->damage, 1);
    EXPECT_TRUE(table.game.WasAbilityPlayed(whenever));
    EXPECT_FALSE(table.game.WasAbilityPlayed(not_in_my_turn));
}

TEST_F(Abilities, AnAnsweredCastCoolsDownAndACancelledOneLeavesNoTrace) {
    // A prediction plays by the same rules as a live match, so both forms go through the same
    // checks and differ only in the history they keep.
    for (const auto form : {TestMatch::Form::Live, TestMatch::Form::Prediction}) {
        SCOPED_TRACE(form == TestMatch::Form::Live ? "live" : "prediction");
        Table table(form);
        Card* caster = table.PutOnBoard("soldier", {1, 1, 0});
        Card* target = table.PutOnBoard("knight", {1, 1, 1});
        // The chained spark makes a second trace to look for: it may hurt the opponent only once
        // the prompt has been answered.
        const AbilityData& aim = DefineAbility(
            R"("trigger": "Activate", "target": "SelectTarget", "cooldown": 2, "value": 1, "effects": ["EffectDamage"],
               "chain_abilities": ["spark"])");
        caster->AddAbility(aim);
        Scope scope;
        int ended = 0;
        table.logic.onAbilityEnd.Add(&scope, [&](const AbilityData*, Card*) { ++ended; });

        table.logic.CastAbility(caster, &aim);
        table.Settle();
        table.logic.CancelSelection();
        table.Settle();
        // A cancelled cast does not count as ended, starts no cooldown, is not recorded as played
        // and does not run its chain. The cooldown of 0 is also what allows the second cast below.
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(caster->GetCooldown(&aim), 0);
        EXPECT_FALSE(table.game.WasAbilityPlayed(aim));
        EXPECT_EQ(table.Seat(1).hp, 20);

        table.logic.CastAbility(caster, &aim);
        table.Settle();
        table.logic.SelectCard(target);
        table.Settle();
        EXPECT_EQ(target->damage, 1);
        EXPECT_EQ(table.Seat(1).hp, 19);
        EXPECT_EQ(caster->GetCooldown(&aim), 2);
        // One entry for the answered cast in a live match, and none for the cancelled one. A
        // prediction writes no history.
        EXPECT_EQ(table.Seat(0).history_list.size(), form == TestMatch::Form::Live ? 1U : 0U);
        // The cooldown of 2 has to outlast the first pass; only after the second may the ability
        // be cast again.
        for (const bool castable : {false, true}) {
            table.PassTurn();
            EXPECT_EQ(table.game.CanCastAbility(caster, &aim), castable);
        }
    }
}

TEST_F(Abilities, APromptIsOfferedOnlyWhenItHasAnAnswer) {
    Table table;
    Card* caster = table.PutOnBoard("soldier", {1, 1, 0});
    Card* hidden = table.PutOnBoard("knight", {1, 1, 1});
    // The caster's own card is refused by ConditionOwner and this one by its immunity, so the
    // first case finds no card to aim at, while the opponent's seat in the second can still be
    // chosen.
    hidden->AddStatus(StatusType::SpellImmunity, 0, 0);
    const AbilityData& never =
        DefineAbility(R"("conditions_trigger": [{"class": "ConditionTurn", "oper": "IsFalse"}])");
    // The hand is empty, so the selector over it has nothing to offer. A choice needs at least one
    // option whose trigger conditions hold: "never" alone is not enough, but with "spark" beside
    // it the prompt opens. The last case is no prompt at all and counts as valid even though there
    // is no card for it to reach.
    const std::pair<std::string, bool> cases[] = {
        {R"("target": "SelectTarget", "conditions_target": [{"class": "ConditionTarget", "type": "Card"},
            {"class": "ConditionOwner", "oper": "IsFalse"}])",
         false},
        {R"("target": "SelectTarget", "conditions_target": [{"class": "ConditionTarget", "type": "Player"},
            {"class": "ConditionOwner", "oper": "IsFalse"}])",
         true},
        {R"("target": "SelectTarget", "conditions_target": ["ConditionSlotEmpty", {"class": "ConditionSlotValue", "value_x": 1, "oper_y": "GreaterEqual"}])",
         true},
        {R"("target": "CardSelector", "conditions_target": [{"class": "ConditionCardPile", "type": "Hand"}])",
         false},
        {R"("target": "CardSelector", "conditions_target": [{"class": "ConditionCardData", "card_type": "knight"}])",
         true},
        {fmt::format(R"("target": "ChoiceSelector", "chain_abilities": ["{}"])", never.id), false},
        {fmt::format(R"("target": "ChoiceSelector", "chain_abilities": ["{}", "spark"])", never.id), true},
        {R"("target": "AllCardsHand", "conditions_target": [{"class": "ConditionCardPile", "type": "Hand"}])",
         true},
    };
    for (const auto& [members, offered] : cases) {
        EXPECT_EQ(DefineAbility(members).HasValidSelectTarget(table.game, *caster), offered) << members;
    }
}

TEST_F(Abilities, AnOngoingAbilityReachesWhatItsModeNamesAndStatBonusesNeverStack) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("target": "Self")", "knight"},
        {R"("target": "PlayerSelf")", "0"},
        {R"("target": "PlayerSelf", "conditions_target": [{"class": "ConditionOwner", "oper": "IsFalse"}])",
         ""},
        {R"("target": "PlayerOpponent")", "1"},
        {R"("target": "AllPlayers")", "0 1"},
        {R"("target": "EquippedCard")", "sword"},
        {R"("target": "AllCardsHand")", "soldier bolt"},
        {R"("target": "AllCardsBoard", "conditions_target": [{"class": "ConditionSelf", "oper": "IsFalse"}])",
         "soldier"},
        {R"("target": "AllCardsAllPiles")", "knight sword soldier soldier bolt"},
        {R"("target": "SelectTarget")", ""},
        {R"("target": "LastPlayed")", ""},
    };
    for (const auto& [members, expected] : cases) {
        SCOPED_TRACE(members);
        Table table;
        Card* knight = table.PutOnBoard("knight", {1, 1, 0});
        Card* sword = table.Put("sword", 0);
        table.logic.EquipCard(knight, sword);
        Card* hand = table.Put("soldier", 0);
        // The giant, the trap and the wall lie in piles that AllCardsAllPiles is expected to leave
        // out, so they are missing from that case's list.
        Card* resting = table.Put("giant", 0, &Player::cards_character);
        table.Put("trap", 0, &Player::cards_secret);
        table.Put("wall", 0, &Player::cards_temp);
        table.PutOnBoard("soldier", {1, 1, 1});
        table.Put("bolt", 1);
        // The trait serves as a marker: whatever carries "fire" with the value 1 afterwards was
        // reached by the ongoing ability.
        knight->AddAbility(DefineAbility(fmt::format(
            R"("trigger": "Ongoing", {}, "value": 1, "effects": [{{"class": "EffectAddTrait", "trait": "fire"}}])",
            members)));
        knight->AddStatus(StatusType::AddAttack, 2, 0);
        sword->AddStatus(StatusType::AddAttack, 2, 0);
        hand->AddStatus(StatusType::AddManaCost, 1, 0);
        resting->AddStatus(StatusType::AddHP, 3, 0);
        table.logic.UpdateOngoing();
        // The second run must rebuild the bonuses and not add to them. If it added, the trait
        // would be 2, which the check for 1 below would no longer count as reached.
        table.logic.UpdateOngoing();

        std::string reached;
        const auto note = [&](const Combatant& target, const std::string& name) {
            if (target.GetTraitValue("fire") == 1) {
                reached += (reached.empty() ? "" : " ") + name;
            }
        };
        // Seats come first and then the cards in the match's own order, and the expected strings
        // follow that order.
        for (const Player& seat : table.game.players) {
            note(seat, std::to_string(seat.player_id));
        }
        for (const auto& card : table.game.Cards().All()) {
            note(*card, card->card_id);
        }
        EXPECT_EQ(reached, expected);
        // 3 printed, 2 from the sword's own ongoing ability and 2 from the status.
        EXPECT_EQ(knight->GetAttack(), 7);
        // An attack status on the equipment itself gives it no attack bonus; the knight receives
        // only the sword's ongoing ability.
        EXPECT_EQ(sword->attack_ongoing, 0);
        // The statuses work away from the board too: the soldier in the hand goes from a cost of 1
        // to 2, and the giant from 15 to 18. Stacked by the second run, they would be 3 and 21.
        EXPECT_EQ(hand->GetMana(), 2);
        EXPECT_EQ(resting->GetHPMax(), 18);
    }
}

TEST_F(Abilities, DescriptionsAndDiceFillInTheirNumbers) {
    EXPECT_EQ(AbilityData::Get("shoot")->GetDesc(CardData::Get("archer")), "弓手造成2点伤害");
    // The value appears twice in the text to show that a placeholder is filled in wherever it
    // stands, not just at its first place. A description without placeholders comes back
    // unchanged.
    const AbilityData& ability =
        DefineAbility(R"("value": 3, "duration": 2, "desc": "<name>: <value>, <duration>, <value>")");
    EXPECT_EQ(ability.GetDesc(CardData::Get("giant")), "巨人: 3, 2, 3");
    EXPECT_EQ(DefineAbility(R"("value": 3, "desc": "平静")").GetDesc(CardData::Get("giant")), "平静");

    Table table;
    std::set<int> rolled;
    // With 300 rolls a fair die misses a given face with a chance of (5/6)^300, about 2 in 10^24,
    // so the full set is a dependable result. It also shows that both 1 and 6 can come up and
    // nothing beyond them.
    for (int roll = 0; roll < 300; ++roll) {
        const int value = table.logic.RollRandomValue(6);
        EXPECT_EQ(table.game.rolled_value, value);
        rolled.insert(value);
    }
    EXPECT_EQ(rolled, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace Vyrmane::Testing
