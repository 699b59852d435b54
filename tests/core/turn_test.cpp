/*
 * Drives the engine through turns, attacks and draws, and checks both the outcome and the order in
 * which things happen. EventTrace subscribes to engine events and joins their names into one
 * string, so a whole sequence is checked at once. Tests of pauses use the live form and move its
 * clock by hand, first to just short of a pause and then past it. The queue test works on a
 * ResolveQueue of its own, with callbacks that only record that they ran.
 */
#include <climits>

#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using Turns = FixtureTest;
using enum StatusType;

/// Writes down the events that it is told to follow.
struct EventTrace : Tracked {
    template <class... Args>
    void Follow(Event<Args...>& event, const char* name) {
        // The event's arguments are dropped and only the name is written, with single spaces
        // between names. The name is kept as a bare pointer, so it must outlive the subscription;
        // string literals do.
        event.Add(this, [this, name] { text += std::string(text.empty() ? "" : " ") + name; });
    }

    std::string text;
};

TEST_F(Turns, AMatchOpensWithOneSharedDeckAndPassesTheTurnAround) {
    TestMatch match(TestMatch::Form::Live);
    EventTrace trace;
    trace.Follow(match.logic.onGameStart, "start");
    trace.Follow(match.logic.onTurnStart, "turn");
    trace.Follow(match.logic.onCardDrawn, "draw");
    trace.Follow(match.logic.onTurnPlay, "main");
    trace.Follow(match.logic.onTurnEnd, "end");
    match.Start();

    Player& first = *match.game.GetActivePlayer();
    Player& second = *match.game.GetOpponentPlayer(first.player_id);
    EXPECT_EQ(match.game.shared_deck.size(), 29U);
    EXPECT_EQ(first.cards_hand.size(), 1U);
    EXPECT_EQ(first.mana, 2);
    EXPECT_TRUE(second.cards_hand.empty());
    EXPECT_EQ(second.hero->card_id, "sage");
    EXPECT_EQ(Ids(match.Seat(1).cards_character), "soldier knight archer giant berserker guard");

    match.PassTurn();
    EXPECT_EQ(trace.text, "start turn draw main end turn draw main");
    EXPECT_EQ(match.game.turn_count, 1);
    // By now both seats have drawn, so the hand of seat 1 has a first card whichever seat began.
    // Seat 0 must not find that card among its own.
    EXPECT_FALSE(match.Seat(0).GetCard(match.Seat(1).cards_hand.at(0)->uid));
    match.PassTurn();
    EXPECT_EQ(match.game.turn_count, 2);
    EXPECT_EQ(first.mana, 3);
}

TEST_F(Turns, ALevelPicksWhoBeginsAndAPuzzleDeckSetsTheStart) {
    // Several seeds are tried because a single one could give the right starting player by chance.
    for (uint64_t seed = 0; seed < 8; ++seed) {
        TestMatch match(TestMatch::Form::Prediction, seed);
        match.game.settings.game_type = GameType::Adventure;
        match.game.settings.level = "second";
        match.Start("puzzle");
        EXPECT_EQ(match.game.current_player, 1);
        EXPECT_EQ(match.Seat(0).hp_max, 7);
        EXPECT_EQ(match.Seat(0).mana, 4);
    }
}

TEST_F(Turns, ASavedDeckBecomesTheCharacterRow) {
    TestMatch match;
    UserDeckData saved("mine", "我的");
    // Only characters enter the row: the bolt and the unknown id are passed over, and the count of
    // 2 yields two giants that both come from the "foil" entry.
    saved.cards = {{"giant", "foil", 2}, {"bolt", "", 1}, {"no such card", "", 1}, {"soldier", "", 1}};
    match.logic.SetCharacterDeck(&match.Seat(0), saved);
    saved.cards = {{"bolt", "", INT_MAX}};
    match.logic.SetCharacterDeck(&match.Seat(1), saved);
    match.logic.SetShareDeck(&match.Seat(1), saved);
    match.Seat(1).char_deck = "party_a";
    // The huge count is cut to the limit. This is checked before StartGame, since the opening draw
    // takes cards from the same deck.
    EXPECT_EQ(match.game.shared_deck.size(), Gameplay::GameLogic::kMaxSavedDeckCards);
    match.logic.StartGame();

    EXPECT_EQ(Ids(match.Seat(0).cards_character), "giant giant soldier");
    EXPECT_EQ(match.Seat(0).cards_character[1]->variant_id, "foil");
    EXPECT_EQ(Ids(match.Seat(1).cards_character), "soldier knight archer captain assassin mourner");
}

TEST_F(Turns, UpkeepPoisonsRefreshesAndCountsDown) {
    Table table;
    Card* sleeper = table.PutOnBoard("soldier", {1, 1, 1});
    // One pass runs the upkeep of seat 1. The sleeper stays exhausted, and the poisoned soldier
    // dies in spite of its Shell without counting as a kill for seat 0. The player drops from 1 to
    // 1 - 3 = -2, yet the match goes on.
    sleeper->AddStatus(Sleep, 0, 0);
    sleeper->exhausted = true;
    Card* poisoned = table.PutOnBoard("soldier", {2, 1, 1});
    poisoned->AddStatus(Poisoned, 3, 0);
    poisoned->AddStatus(Shell, 0, 0);
    table.Seat(1).hp = 1;
    table.Seat(1).AddStatus(Poisoned, 3, 0);
    const Card* archer = table.Play("archer", {1, 1, 0});
    EXPECT_FALSE(archer->CanAttack());

    table.PassTurn();
    EXPECT_TRUE(sleeper->exhausted);
    EXPECT_EQ(Ids(table.Seat(1).cards_character), "soldier");
    EXPECT_EQ(table.Seat(0).kill_count, 0);
    EXPECT_EQ(archer->GetCooldown(AbilityData::Get("shoot")), 1);
    EXPECT_EQ(table.Seat(1).hp, -2);
    EXPECT_EQ(table.Seat(1).mana, 10);
    EXPECT_FALSE(table.game.HasEnded());

    // The fallen player is noticed only at this next pass. Once the match has ended,
    // current_player holds the winner, here seat 0, or -1 for a draw.
    table.PassTurn();
    EXPECT_TRUE(table.game.HasEnded());
    EXPECT_EQ(table.game.current_player, 0);
}

TEST_F(Turns, AnEquipmentIsReadyFromItsOwnersNextTurn) {
    Table table;
    const Card* sword = table.Play("sword", table.PutOnBoard("soldier", {1, 1, 0})->slot);
    table.PassTurn();
    EXPECT_FALSE(table.game.CanCastAbility(sword, AbilityData::Get("polish")));
    table.PassTurn();
    EXPECT_TRUE(table.game.CanCastAbility(sword, AbilityData::Get("polish")));
}

TEST_F(Turns, BothPlayersFallingIsADraw) {
    Table table;
    table.Resolve(
        R"("target": "AllPlayers", "effects": ["EffectDamage", {"class": "EffectRepeat", "ability": "spark"}], "value": 25)",
        table.Put("bolt", 0));
    EXPECT_TRUE(table.game.HasEnded());
    EXPECT_EQ(table.game.current_player, -1);
    // The sparks that the blow queued end with the match.
    EXPECT_TRUE(table.logic.GetResolveQueue().GetAbilityQueue().IsEmpty());
}

TEST_F(Turns, EndingTheTurnDuringTheOpeningPauseIsIgnored) {
    Table table(TestMatch::Form::Live);
    table.logic.NextStep();
    // The clock stops while the turn of seat 1 is still opening. If the pass below were obeyed,
    // the turn would move on from seat 1.
    table.logic.Update(0.2F);
    ASSERT_EQ(table.game.phase, GamePhase::StartTurn);
    table.PassTurn();
    EXPECT_EQ(table.game.current_player, 1);
    EXPECT_EQ(table.game.phase, GamePhase::Main);
}

TEST_F(Turns, AMoveAndADiceRollPauseTheLiveEngine) {
    const std::pair<float, void (*)(Table&)> steps[] = {
        {0.2F,
         [](Table& table) {
             table.logic.MoveCard(table.PutOnBoard("soldier", {1, 1, 0}), {2, 1, 0});
         }},
        {1.0F, [](Table& table) { table.logic.RollRandomValue(6); }},
    };
    for (const auto& [pause, step] : steps) {
        SCOPED_TRACE(pause);
        Table table(TestMatch::Form::Live);
        step(table);
        table.logic.Update(pause - 0.01F);
        EXPECT_TRUE(table.logic.IsResolving());
        table.logic.Update(0.02F);
        EXPECT_FALSE(table.logic.IsResolving());
    }
}

TEST_F(Turns, AnAttackWaitsForAbilitiesThenSecretsAndForEachPause) {
    Table table(TestMatch::Form::Live);
    Card* attacker = table.PutOnBoard("berserker", {1, 1, 0});
    attacker->AddStatus(StatusType::Stealth, 0, 0);
    Card* target = table.PutOnBoard("giant", {1, 1, 1});
    table.Put("trap", 1, &Player::cards_secret);
    EventTrace trace;
    trace.Follow(table.logic.onSecretTrigger, "announced");
    trace.Follow(table.logic.onSecretResolve, "secret");
    trace.Follow(table.logic.onAbilityEnd, "ability");
    trace.Follow(table.logic.onAttackStart, "swing");
    trace.Follow(table.logic.onCardDamaged, "damage");
    trace.Follow(table.logic.onAttackEnd, "hit");

    table.logic.AttackTarget(attacker, target);
    EXPECT_EQ(std::exchange(trace.text, ""), "announced");
    // Each entry is a pause and the events that follow it. For 0.5 the clock first moves 0.49,
    // where nothing may happen, then 0.02 more, which crosses the limit. Reading the trace with
    // std::exchange also empties it, so each step sees only its own events.
    const std::pair<float, const char*> steps[] = {{0.5F, "ability"},
                                                   {0.5F, "secret damage ability"},
                                                   {0.5F, "swing"},
                                                   {0.3F, "damage hit"},
                                                   {0.2F, "ability"}};
    for (const auto& [pause, events] : steps) {
        table.logic.Update(pause - 0.01F);
        EXPECT_EQ(trace.text, "");
        table.logic.Update(0.02F);
        EXPECT_EQ(std::exchange(trace.text, ""), events);
    }
    EXPECT_EQ(target->damage, 5);
    EXPECT_FALSE(attacker->HasStatus(StatusType::Stealth));
    EXPECT_EQ(Ids(table.game.shared_discard), "trap");
    EXPECT_EQ(table.Seat(0).history_list.back().type, GameAction::SecretTriggered);
}

TEST_F(Turns, AVariantOfTheRulesIsFollowedByTheEngineAndItsQueue) {
    struct UnguardedGame : Game {
        using Game::CanAttackTarget;
        bool CanAttackTarget(const Card*, const Player*, bool) const override { return true; }
    };
    struct DoubleHits : Gameplay::GameLogic {
        DoubleHits() : GameLogic(/*is_ai=*/true) {}
        void ResolveAttackPlayerHit(Card* attacker, Player* target, bool skip_cost) override {
            // The extra hit skips the cost and the second keeps the caller's flag, so two hits
            // cost no more than one.
            GameLogic::ResolveAttackPlayerHit(attacker, target, /*skip_cost=*/true);
            GameLogic::ResolveAttackPlayerHit(attacker, target, skip_cost);
        }
    };
    Table table;
    const Card* knight = table.PutOnBoard("knight", {1, 1, 0});
    // This soldier guards its player, so under the normal rules the knight could not strike there.
    // The attack lands only if the engine and its queue ask the overridden check.
    table.PutOnBoard("soldier", {1, 1, 1});
    UnguardedGame game;
    Game::Clone(table.game, game);
    DoubleHits logic;
    logic.SetData(&game);
    // The knight is looked up again by uid because the pointer from the table belongs to the other
    // game.
    logic.AttackPlayer(game.GetCard(knight->uid), game.GetPlayer(1));
    EXPECT_EQ(game.players[1].hp, 14);
}

TEST_F(Turns, TheQueueTakesAbilitiesFirstAndWaitsForPausesPromptsAndNothingAfterTheEnd) {
    Table table;
    Game& game = table.game;
    Card* card = table.Put("soldier", 0);
    const AbilityData* ability = AbilityData::Get("shoot");
    std::string done;
    ResolveQueue queue(&game, /*skip_delay=*/false);
    const auto fill = [&] {
        // Work is added in nearly the reverse of the order in which it must run, so the result
        // shows the ranking of the kinds: abilities, secrets, attacks, callbacks. The two attacks
        // keep the order in which they were added.
        queue.AddCallback([&] { done += "turn "; });
        queue.AddAttack(
            card, &table.Seat(1), [&](Card*, Player*, bool) { done += "player "; }, false);
        queue.AddAttack(
            card, card, [&](Card*, Card*, bool) { done += "attack "; }, false);
        queue.AddSecret(AbilityTrigger::OnPlayOther, card, card, [&](auto...) { done += "secret "; });
        queue.AddAbility(ability, card, nullptr, [&](auto...) {
            done += "ability ";
            // Work added by a running ability still goes before the waiting secrets. The inner
            // ResolveAll must not start it at once, which is why "| " is written before "chained".
            queue.AddAbility(ability, card, card, [&](auto...) { done += "chained "; });
            queue.ResolveAll();  // Left to the loop that is running.
            done += "| ";
        });
        // None of these has all that it needs.
        queue.AddAbility(nullptr, card, card, [&](auto...) { done += "null "; });
        // The cast tells which kind of target is missing, as a bare nullptr fits both a card and a
        // player.
        queue.AddAttack(
            card, static_cast<Card*>(nullptr), [&](auto...) { done += "null "; }, false);
        queue.AddSecret(AbilityTrigger::OnPlayOther, card, nullptr, [&](auto...) { done += "null "; });
        queue.AddCallback(nullptr);
    };

    fill();
    queue.SetDelay(0.5F);
    queue.ResolveAll(0.3F);  // A shorter pause never cuts a running one.
    queue.Update(0.45F);
    EXPECT_EQ(done, "");
    EXPECT_TRUE(queue.IsResolving());
    queue.Update(0.1F);
    EXPECT_EQ(std::exchange(done, ""), "ability | chained secret player attack turn ");
    EXPECT_FALSE(queue.IsResolving());

    fill();
    // An open prompt holds the work back without counting as resolving, and closing it does not
    // start the queue by itself.
    game.selector = SelectorType::SelectTarget;
    queue.ResolveAll();
    EXPECT_EQ(done, "");
    EXPECT_FALSE(queue.IsResolving());
    game.selector = SelectorType::None;
    queue.ResolveAll(1.0F);
    queue.Clear();  // The pause goes on without the work.
    EXPECT_TRUE(queue.IsResolving());
    fill();
    game.state = GameState::GameEnded;
    queue.Update(2.0F);
    EXPECT_EQ(done, "");
    EXPECT_FALSE(queue.IsResolving());
    game.state = GameState::Play;

    ResolveQueue predicting(&game, /*skip_delay=*/true);
    predicting.AddCallback([&] { done += "at once"; });
    predicting.ResolveAll(1.0F);
    EXPECT_EQ(done, "at once");
    EXPECT_FALSE(predicting.IsResolving());
}

TEST_F(Turns, DrawingRecyclesTheDiscardPileAndStopsAtAFullHand) {
    Table table;
    GameplayData::Edit().cards_max = 3;
    // Each bolt is discarded before the next is made, so the deck holds one wall and the discard
    // pile three bolts. The draw takes the wall, recycles the pile, takes two bolts and stops at
    // the limit of 3, which leaves one bolt in the deck.
    table.PutInDeck("wall");
    for (int count = 0; count < 3; ++count) {
        table.logic.DiscardCard(table.PutInDeck("bolt"));
    }
    EXPECT_EQ(Ids(table.game.shared_deck), "wall");
    table.logic.DrawCard(&table.Seat(1), 9);
    EXPECT_EQ(Ids(table.Seat(1).cards_hand), "wall bolt bolt");
    EXPECT_EQ(Ids(table.game.shared_deck), "bolt");
    EXPECT_TRUE(table.game.shared_discard.empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
