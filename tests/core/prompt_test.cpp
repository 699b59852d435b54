/*
 * Drives the prompts that halt a game until a player picks a target, a card, an option or a cost.
 * A prompt is opened by casting an ability or playing a card, is mostly sent wrong answers first,
 * and must stay open until a legal one arrives. A refused answer reports nothing, so the tests
 * read the refusal from the state of the game. The Cheats tests ask for moves that the rules
 * forbid and compare the encoded game before and after, or check that the forbidden effect is
 * absent.
 */
#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using Prompts = FixtureTest;
using Cheats = FixtureTest;

TEST_F(Prompts, ATargetPromptWaitsForALegalAnswer) {
    Table table(TestMatch::Form::Live);
    const AbilityData* shoot = AbilityData::Get("shoot");
    Card* archer = table.PutOnBoard("archer", {1, 1, 0});
    archer->AddStatus(StatusType::Stealth, 0, 0);
    Card* target = table.PutOnBoard("knight", {1, 1, 1});
    Card* hidden = table.PutOnBoard("knight", {2, 1, 1});
    hidden->AddStatus(StatusType::Stealth, 0, 0);
    Card* worn = table.Put("sword", 1);
    table.logic.EquipCard(target, worn);

    table.logic.CastAbility(archer, shoot);
    // Opening the prompt is enough to end the caster's stealth, even before a target is chosen.
    EXPECT_FALSE(archer->HasStatus(StatusType::Stealth));
    table.logic.CancelSelection();
    // Cancelling has to give the activation back, or the second cast below would be refused.
    EXPECT_TRUE(table.game.HasAnyUsableAbility(archer));

    table.logic.CastAbility(archer, shoot);
    // Wrong answers of every sort: a stealthed knight, a worn sword, a card in hand, an empty
    // slot, and replies meant for choice and cost prompts. None of them may close the prompt.
    table.logic.SelectCard(hidden);
    table.logic.SelectCard(worn);
    table.logic.SelectCard(table.Put("knight", 1));
    table.logic.SelectSlot({3, 1, 1});
    table.logic.SelectChoice(0);
    table.logic.SelectCost(0);
    EXPECT_TRUE(table.game.IsPlayerSelectorTurn(&table.Seat(0)));
    // A cast enters the history only together with its target, so an open prompt has left no
    // entry.
    EXPECT_TRUE(table.Seat(0).history_list.empty());

    table.logic.SelectCard(target);
    EXPECT_EQ(target->damage, 2);
    EXPECT_EQ(table.Seat(0).history_list.at(0).target_uid, target->uid);
    EXPECT_TRUE(table.game.IsPlayerActionTurn(&table.Seat(0)));
    EXPECT_FALSE(table.game.CanCastAbility(archer, shoot));

    // A turn starts with a clean history, and a player answers too.
    table.PassTurn();
    // The second pass brings the turn back to seat 0, and by then the archer may shoot again.
    table.PassTurn();
    EXPECT_TRUE(table.Seat(0).history_list.empty());
    table.logic.CastAbility(archer, shoot);
    table.logic.SelectPlayer(&table.Seat(1));
    EXPECT_EQ(table.Seat(1).hp, 18);
    ASSERT_EQ(table.Seat(0).history_list.size(), 1U);
    const ActionHistory& entry = table.Seat(0).history_list[0];
    EXPECT_EQ(entry.type, GameAction::CastAbility);
    EXPECT_EQ(entry.ability_id, "shoot");
    // A player as target is recorded by seat number in target_id, a card by its uid in target_uid.
    EXPECT_EQ(entry.target_id, 1);
}

TEST_F(Prompts, ACardPromptTakesOnlyItsFilteredCandidates) {
    Table table;
    for (const char* id : {"wall", "bolt", "trap", "sword"}) {
        table.PutInDeck(id);
    }
    table.Play("scry");
    // Index 3 is the sword, which the filter of scry leaves out. Index 2 is the trap, and it
    // reaches the hand only if the wrong pick has left the prompt open.
    table.logic.SelectCard(table.game.shared_deck[3]);
    table.logic.SelectCard(table.game.shared_deck[2]);
    EXPECT_EQ(Ids(table.Seat(0).cards_hand), "trap");
    EXPECT_EQ(Ids(table.game.shared_deck), "wall bolt sword");
}

TEST_F(Prompts, AChoiceResolvesOneOption) {
    Table table;
    table.PutInDeck("wall");
    table.Play("fork");
    // The options are numbered 0 and 1, so 2 and -1 lie just outside on either side and must not
    // be used as an index.
    table.logic.SelectChoice(2);
    table.logic.SelectChoice(-1);
    table.logic.SelectChoice(1);
    EXPECT_EQ(Ids(table.Seat(0).cards_board), "guard guard");
    EXPECT_TRUE(table.game.GetSlotCard({3, 2, 0})->HasStatus(StatusType::Shell));
    // The wall is still in the deck, so no card was drawn in addition to the guards.
    EXPECT_TRUE(table.Seat(0).cards_hand.empty());
}

TEST_F(Prompts, AChosenCostIsPaidAndReadByTheAbility) {
    Table table;
    table.Play("surge");
    // A cost of 10 is refused even with 10 mana at hand. The 9 is accepted, leaving 1 mana, and
    // the ability deals the same 9, taking the foe from 20 to 11.
    table.logic.SelectCost(10);
    table.logic.SelectCost(9);
    EXPECT_EQ(table.Seat(0).mana, 1);
    EXPECT_EQ(table.Seat(1).hp, 11);

    table.Play("surge");
    // Only 1 mana is left, so 2 is refused and the prompt stays open for the cancel below.
    table.logic.SelectCost(2);
    // A prompt restored from a snapshot with an amount already paid for it gives that back when cancelled.
    table.game.selected_value = 1;
    // With the mana at 0, the 1 found after cancelling can only be the refund.
    table.Seat(0).mana = 0;
    table.logic.CancelSelection();
    EXPECT_EQ(table.Seat(0).mana, 1);
    EXPECT_EQ(Ids(table.Seat(0).cards_hand), "surge");
    EXPECT_EQ(Ids(table.game.shared_discard), "surge");
}

TEST_F(Prompts, AnAnswerMayOpenTheNextPrompt) {
    Table table;
    table.Play("discover");
    ASSERT_EQ(table.Seat(0).cards_temp.size(), 2U);
    table.logic.SelectCard(table.Seat(0).cards_temp[1]);
    EXPECT_EQ(table.Seat(0).cards_hand.size(), 1U);
    // The card that was not picked leaves the temp pile too.
    EXPECT_TRUE(table.Seat(0).cards_temp.empty());

    Card* surge = table.PutInDeck("surge");
    table.Play("recall");
    table.logic.SelectCard(surge);
    // Answering recall plays the surge, whose open cost starts a second prompt while the first is
    // still being handled. If the first were cleared after its effect instead of before, the
    // second would be lost.
    EXPECT_EQ(table.game.selector, SelectorType::SelectorCost);
    EXPECT_TRUE(table.game.shared_deck.empty());
}

TEST_F(Prompts, TheOpponentIsPromptedInMyTurnUntilItEnds) {
    Table table;
    table.Play("bolt", table.PutOnBoard("mourner", {1, 1, 1})->slot);
    // The bolt is played by seat 0, but the prompt it sets off through the mourner belongs to seat
    // 1. Until it is closed, seat 0 may not act in its own turn.
    EXPECT_TRUE(table.game.IsPlayerSelectorTurn(&table.Seat(1)));
    EXPECT_FALSE(table.game.IsPlayerTurn(&table.Seat(0)));
    // Passing with the prompt unanswered has to drop it, or seat 1 would begin its turn inside a
    // selector.
    table.PassTurn();
    EXPECT_TRUE(table.game.IsPlayerActionTurn(&table.Seat(1)));
}

TEST_F(Cheats, OnlyTheCharacterRowFeedsPlayCharacter) {
    Table table;
    Card* spent = table.Play("bolt", Slot(1));
    Card* standing = table.PutOnBoard("soldier", {1, 1, 0});
    Card* held = table.Put("soldier", 0);
    // The encoded game shows side effects of a refused request too, not just a card that moved.
    const Bytes before = table.game.Encode();
    table.logic.PlayCharacter(spent, Slot(1));
    table.logic.PlayCharacter(standing, {2, 1, 0});
    table.logic.PlayCharacter(held, {2, 1, 0});
    EXPECT_TRUE(table.game.Encode() == before);
}

TEST_F(Cheats, OnlyACardInPlayCastsAndOnlyWhatItWields) {
    Table table;
    Card* soldier = table.PutOnBoard("soldier", {1, 1, 0});
    Card* held = table.Put("archer", 0);
    const Bytes before = table.game.Encode();
    // Three refusals: a card in hand casting its own ability, a soldier casting one it does not
    // have, and a soldier casting the sword's before it wears a sword. The last request succeeds
    // below once the sword is on.
    table.logic.CastAbility(held, AbilityData::Get("shoot"));
    table.logic.CastAbility(soldier, AbilityData::Get("shoot"));
    table.logic.CastAbility(soldier, AbilityData::Get("polish"));
    EXPECT_TRUE(table.game.Encode() == before);

    table.Play("sword", soldier->slot);
    table.logic.CastAbility(soldier, AbilityData::Get("polish"));
    EXPECT_TRUE(soldier->HasStatus(StatusType::Shell));
}

TEST_F(Cheats, AWornEquipmentCastsItsOwnAbilityButACardOutOfPlayDoesNot) {
    Table table;
    const AbilityData& shield =
        DefineAbility(R"("trigger": "Activate", "target": "Self", "status": ["Shell"])");
    Card* sword = table.Play("sword", table.PutOnBoard("soldier", {1, 1, 0})->slot);
    Card* discarded = table.Put("sword", 0);
    Card* resting = table.Put("soldier", 0, &Player::cards_character);
    table.logic.DiscardCard(discarded);
    // All three cards get the same ability and are made ready, since an equipment is exhausted
    // when put on. Their place in the game is then what decides whether the cast works.
    for (Card* card : {sword, discarded, resting}) {
        card->AddAbility(shield);
        card->exhausted = false;
        table.logic.CastAbility(card, &shield);
    }
    EXPECT_TRUE(sword->HasStatus(StatusType::Shell));
    EXPECT_FALSE(discarded->HasStatus(StatusType::Shell) || resting->HasStatus(StatusType::Shell));
}

}  // namespace
}  // namespace Vyrmane::Testing
