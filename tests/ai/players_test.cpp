/*
 * Drives the two AI players through a live match, frame by frame, and checks their timing, their
 * answers to prompts and how they cope with losing the turn or being destroyed. The fixture's
 * frame callback updates the engine and then the seated AI, so the tests only need to advance the
 * app's clock. Some tests let the AI act by itself, while others call its commands directly.
 * `Settle` stands between steps wherever the engine must finish resolving before the next one
 * counts.
 */
#include <set>

#include <gtest/gtest.h>

#include "ai/ai_player_mm.h"
#include "ai/ai_player_random.h"
#include "platform/clock.h"
#include "support/core/test_match.h"
#include "support/platform/test_app.h"

namespace Vyrmane::AI {
namespace {

using namespace Testing;

/// Seat 0 is an AI in a live match, and nobody plays seat 1.
class Players : public testing::Test, public TestMatch {
protected:
    Players() : TestMatch(Form::Live) {
        LoadFixtureContent();
        StartEmpty();
        // The callback looks `player` up anew in each frame, so a test may seat, replace or remove
        // an AI at any time, and frames without one pass quietly.
        App::Get().onFrameBegin.Add(&app, [this] {
            logic.Update(TestApp::kFrameSeconds);
            if (player) {
                player->Update();
            }
        });
    }

    // Seating an AI destroys the one before it, so references from earlier calls dangle. The cast
    // to a reference throws if `Create` gave another kind, which fails the test at once. With
    // `AIPlayer` as `Kind` either type passes.
    template <class Kind>
    Kind& SeatAI(AIType type, int level = 10) {
        player = AIPlayer::Create(type, logic, 0, level);
        return dynamic_cast<Kind&>(*player);
    }
    AIPlayerMM& SeatSearch(int level = 10) { return SeatAI<AIPlayerMM>(AIType::MiniMax, level); }
    AIPlayerRandom& SeatRandom() { return SeatAI<AIPlayerRandom>(AIType::Random); }

    // Done as soon as the turn has left seat 0, which is later than the `EndTurn` phase that some
    // tests wait for instead.
    bool FinishesTurnWithin(double seconds) {
        return app.StepUntil([&] { return game.current_player != 0; }, seconds);
    }

    TestApp app;
    // Declared after `app` and thus destroyed before it. The engine in the base class outlives
    // both.
    std::unique_ptr<AIPlayer> player;
};

TEST_F(Players, CreationClampsTheLevelAndRefusesAnUnknownType) {
    EXPECT_EQ(SeatSearch(0).GetLevel(), 1);
    EXPECT_EQ(SeatSearch(7).GetLevel(), 7);
    EXPECT_EQ(SeatSearch(15).GetLevel(), 10);
    EXPECT_EQ(AIPlayer::Create(static_cast<AIType>(5), logic, 0, 10), nullptr);
}

TEST_F(Players, TheSearchPausesAroundEachAction) {
    Put("knight", 0, &Player::cards_character);
    SeatSearch();
    ASSERT_TRUE(app.StepUntil([&] { return !Seat(0).cards_board.empty(); }));
    // About 1.1 seconds pass before the first action, and about 1.6 more before the turn ends. A
    // change to the AI's pauses shows up here first.
    EXPECT_NEAR(Clock::Time(), 1.1, 0.07);
    EXPECT_TRUE(app.log.Contains("Execute AI Action: "));
    ASSERT_TRUE(app.StepUntil([&] { return game.phase == GamePhase::EndTurn; }));
    EXPECT_NEAR(Clock::Time(), 2.7, 0.15);
}

TEST_F(Players, TheSearchPaysForACardOfChosenCostInsteadOfTakingItBack) {
    Put("surge", 0);
    int plays = 0;
    logic.onCardPlayed.Add(&app, [&](Card*, Slot) { ++plays; });
    SeatSearch();

    EXPECT_TRUE(FinishesTurnWithin(30));
    EXPECT_EQ(plays, 1);
    // The spell deals the cost that was chosen: 20 - 11 means that 9 was paid, the most that a
    // prompt accepts. One play in total shows that the search did not cancel the prompt and start
    // over.
    EXPECT_EQ(Seat(1).hp, 11);
}

TEST_F(Players, TheSearchDoesNotRepeatAFreeAbilityThatChangesNothing) {
    Card* wall = PutOnBoard("wall", {1, 1, 0});
    wall->AddAbility(
        DefineAbility(R"("trigger": "Activate", "target": "Self", "effects": ["EffectHeal"], "value": 1)"));
    // This second ability has no effects, so using it never changes the match. An AI that kept
    // choosing it would not finish its turn in time.
    wall->AddAbility(DefineAbility(R"("trigger": "Activate", "target": "SelectTarget")"));
    wall->damage = 3;
    SeatSearch();

    EXPECT_TRUE(FinishesTurnWithin(30));
    // Each use heals 1, so the 3 damage takes three uses. A rule that forbade all repetition would
    // leave 2.
    EXPECT_EQ(wall->damage, 0) << "it may be repeated while it does something";
}

TEST_F(Players, BothKindsGetPastAnUnanswerablePromptAtTheStartOfTheirTurn) {
    // The prompt offers cards from the deck, which is empty here, so it opens with nothing to
    // pick.
    PutOnBoard("wall", {1, 1, 0})
        ->AddAbility(DefineAbility(R"("trigger": "StartOfTurn", "target": "CardSelector",
        "conditions_target": [{"class": "ConditionCardPile", "type": "Deck"}])"));
    for (const AIType type : {AIType::MiniMax, AIType::Random}) {
        // The AI of the first pass has ended its turn by now, so the second pass has to hand the
        // turn back to seat 0 before starting it.
        game.current_player = 0;
        logic.StartTurn();
        Settle();
        ASSERT_EQ(game.selector, SelectorType::SelectorCard);
        SeatAI<AIPlayer>(type);
        EXPECT_TRUE(FinishesTurnWithin(10));
    }
}

TEST_F(Players, ATurnLostInMidSearchGetsNoAction) {
    PutOnBoard("knight", {1, 1, 0});
    AIPlayerMM& search = SeatSearch();
    // Just short of the 1.1 seconds at which the first action falls, so the turn is lost while a
    // decision is still pending.
    app.Advance(1.06);
    PassTurn();
    app.Advance(5);
    // Called by hand during seat 1's turn. The refusal must be logged and leave the turn where it
    // is.
    search.ExecuteAction({GameAction::EndTurn});
    EXPECT_EQ(Seat(1).hp, 20);
    EXPECT_EQ(game.current_player, 1);
    EXPECT_TRUE(app.log.Contains("无法结束回合"));

    PassTurn();
    EXPECT_TRUE(FinishesTurnWithin(10));
    // Once seat 0 has the turn again, the knight attacks for 3. The abandoned search must not keep
    // the AI from starting a new one.
    EXPECT_EQ(Seat(1).hp, 17);
}

TEST_F(Players, APlayerMayBeDestroyedInMidSearchOrMidScript) {
    Game::Clone(*MakeMidGame(), game);
    for (const AIType type : {AIType::MiniMax, AIType::Random}) {
        player = AIPlayer::Create(type, logic, game.current_player, 10);
        app.Advance(1.06);
        player.reset();
        Settle();
        // Taken after `Settle`, so that anything already under way in the engine is part of the
        // snapshot. Whatever differs five seconds later would come from the destroyed player.
        const Bytes before = game.Encode();
        app.Advance(5);
        EXPECT_EQ(game.Encode(), before);
    }
}

TEST_F(Players, ExecutesTheActionsThatTheSearchNeverChooses) {
    const Card* knight = PutOnBoard("knight", {1, 1, 0});
    AIPlayerMM& search = SeatSearch();
    // No card has this uid, and the call must simply do nothing.
    search.MoveCard("gone", {2, 2, 0});
    search.MoveCard(knight->uid, {3, 2, 0});
    EXPECT_EQ(knight->slot, Slot(3, 2, 0));
    Settle();
    search.Resign();
    EXPECT_TRUE(game.HasEnded());
    EXPECT_EQ(game.current_player, 1);
}

TEST_F(Players, ASeatCanBeScriptedThroughAWholeTurn) {
    const Card* archer = PutOnBoard("archer", {1, 1, 0});
    const Card* enemy = PutOnBoard("soldier", {1, 1, 1});
    const Card* knight = Put("knight", 0, &Player::cards_character);
    AIPlayerMM& search = SeatSearch();
    search.PlayCharacter(knight->uid, {2, 1, 0});
    search.MoveCard(knight->uid, {3, 1, 0});
    EXPECT_EQ(knight->slot, Slot(2, 1, 0)) << "nothing is done while the engine is busy";
    Settle();
    // The prompt that this opens is answered by the next call. The shot and the attack together
    // take the soldier off the board.
    search.CastAbility(archer->uid, "shoot");
    search.SelectCard(enemy->uid);
    Settle();
    search.AttackCard(archer->uid, enemy->uid);
    Settle();
    EXPECT_FALSE(game.IsOnBoard(enemy));
    search.PlayCard(Put("surge", 0)->uid, Slot::None);
    Settle();
    search.SelectCost(4);
    Settle();
    // The cost of 4 chosen above is the damage dealt: 20 - 4 = 16.
    EXPECT_EQ(Seat(1).hp, 16);
    search.EndTurn();
    EXPECT_EQ(game.phase, GamePhase::EndTurn);
}

TEST_F(Players, TheRandomPlayerDoesNotEndItsTurnOverAnOpenPrompt) {
    AIPlayerRandom& random = SeatRandom();
    logic.PlayCard(Put("snipe", 0), Slot::None);
    Settle();
    // Ending the turn here would leave the spell without its target, so both the prompt and the
    // phase must stay as they are.
    random.EndTurn();
    EXPECT_EQ(game.selector, SelectorType::SelectTarget);
    EXPECT_EQ(game.phase, GamePhase::Main);
}

TEST_F(Players, TheRandomPlayerEndsAnEmptyTurnAfterItsScript) {
    SeatRandom();
    ASSERT_TRUE(app.StepUntil([&] { return game.phase == GamePhase::EndTurn; }));
    // There is nothing to play, yet the pauses of the script still run their full length.
    EXPECT_NEAR(Clock::Time(), 4.6, 0.15);
}

TEST_F(Players, TheRandomPlayerAnswersEveryKindOfPrompt) {
    const Card* enemy = PutOnBoard("giant", {1, 1, 1});
    const Card* offer = PutInDeck("wall");
    const auto play_and_answer = [&](const char* card_id) {
        // A fresh AI for each card starts its script from the beginning, so the 0.6 seconds below
        // do not depend on how far the last one had got.
        SeatRandom();
        logic.PlayCard(Put(card_id, 0), Slot::None);
        Settle();
        EXPECT_TRUE(app.StepUntil([&] { return game.selector == SelectorType::None; }, 0.6)) << card_id;
        Settle();
    };
    play_and_answer("snipe");
    EXPECT_EQ(enemy->damage, 2);
    play_and_answer("scry");
    EXPECT_TRUE(game.IsInHand(offer));
    play_and_answer("surge");
    // The cost is picked at random, so the damage is compared with the value that the game
    // recorded.
    EXPECT_EQ(Seat(1).hp, 20 - game.selected_value);
    play_and_answer("fork");
}

TEST_F(Players, TheRandomPlayerPaysAnyCostThatItCanAfford) {
    AIPlayerRandom& random = SeatRandom();
    Card* card = Put("wall", 0);
    // The second number is the highest cost expected: 3 mana allows 0 to 3, while 20 mana still
    // stops at 9.
    for (const auto& [mana, most] : {std::pair{0, 0}, {3, 3}, {20, 9}}) {
        std::set<int> paid;
        for (int draw = 0; draw < 200; ++draw) {
            // Set again for each draw, since paying would otherwise eat into the mana for the
            // next.
            Seat(0).mana = mana;
            logic.GoToSelectorCost(card);
            random.SelectCost();
            ASSERT_EQ(game.selector, SelectorType::None);
            paid.insert(game.selected_value);
        }
        // Finding `most` + 1 different values, the largest of them `most`, shows that each cost
        // from 0 up has come up. With ten values at the most, 200 draws make a gap very unlikely.
        EXPECT_EQ(std::ssize(paid), most + 1);
        EXPECT_EQ(*paid.rbegin(), most);
    }

    logic.GoToSelectorCost(card);
    game.selector_caster_uid = "gone";
    random.SelectCost();
    EXPECT_EQ(game.selector, SelectorType::SelectorCost) << "nothing is paid for a card that is gone";
}

}  // namespace
}  // namespace Vyrmane::AI
