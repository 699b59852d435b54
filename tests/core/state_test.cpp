/*
 * Pins down the rules of the bare game state: where cards may lie, what guards what, how statuses
 * run down, and what survives a clone or a trip through the encoder. The rule tests that list
 * cases in a table build a new board for each, so no case sees another's cards. The reuse test
 * relies on ExpectSameLookups, which puts the same questions to two games. The refusal tests
 * damage a sound state or its bytes and then try to decode it.
 */
#include <climits>
#include <functional>

#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using State = FixtureTest;
using enum StatusType;

/// Every card of `source` is found in `clone` as its own copy, in the same place and with the same rule
/// answers. A card that has left the match is found in neither.
void ExpectSameLookups(const Game& source, const Game& clone) {
    ASSERT_EQ(clone.Cards().All().size(), source.Cards().All().size());
    // The answers go into one vector so that a single comparison covers them. Card pointers differ
    // between the two games, so the owner lookup is reduced to whether it gives back the very card
    // that was asked about.
    const auto places = [](const Game& game, const Card* card) {
        return std::vector<bool>{game.IsOnBoard(card),
                                 game.IsInHand(card),
                                 game.IsEquipped(card),
                                 game.IsInSecret(card),
                                 game.IsInTemp(card),
                                 game.IsInDeck(card),
                                 game.IsInDiscard(card),
                                 game.IsHero(card),
                                 game.GetOwner(*card).GetCard(card->uid) == card,
                                 game.HasAnyUsableAbility(card)};
    };
    for (const auto& original : source.Cards().All()) {
        SCOPED_TRACE(original->uid);
        const Card* copy = clone.GetCard(original->uid);
        // The card store can still hold a card that GetCard no longer finds. The clone must then
        // answer null as well, and nothing further can be compared.
        if (!source.GetCard(original->uid)) {
            EXPECT_FALSE(copy);
            continue;
        }
        ASSERT_TRUE(copy && copy != original.get());
        EXPECT_TRUE(clone.Cards().Owns(*copy));
        EXPECT_EQ(copy->player_id, original->player_id);
        // Negation reduces each pointer to null or not null, since the objects themselves belong
        // to different games.
        EXPECT_EQ(!copy->AsCharacter(), !original->AsCharacter());
        EXPECT_EQ(places(clone, copy), places(source, original.get()));
        for (const Slot slot : Slot::GetAll()) {
            EXPECT_EQ(clone.CanPlayCard(copy, slot), source.CanPlayCard(original.get(), slot));
            EXPECT_EQ(clone.CanPlayCharacter(copy, slot), source.CanPlayCharacter(original.get(), slot));
        }
    }
}

TEST(Slots, AreListedInOrderAndMeasuredAcrossSides) {
    ASSERT_EQ(Slot::GetAll(1).size(), 6U);
    // Within a side x runs first and then y. Three columns and two rows make the 6 slots, so index
    // 3 of the full list is column 1 of row 2 on side 0.
    EXPECT_EQ(Slot::GetAll(1)[1], Slot(2, 1, 1));
    EXPECT_EQ(Slot::GetAll()[3], Slot(1, 2, 0));
    EXPECT_TRUE(Slot::GetAll(2).empty());
    EXPECT_FALSE(Slot(1).IsValid());
    // These slots differ by one in x and by one in y, on opposite sides. The plain measure takes
    // the diagonal as distance 1, while the straight one refuses it even with a limit of 2.
    EXPECT_TRUE(Slot(2, 1, 0).IsInDistance({3, 2, 1}, 1));
    EXPECT_FALSE(Slot(2, 1, 0).IsInDistanceStraight({3, 2, 1}, 2));
    // The gap between these columns does not fit in an int, so a plain subtraction would overflow;
    // the answer must still be "too far".
    EXPECT_FALSE(Slot(INT_MIN, 1, 0).IsInDistanceStraight({INT_MAX, 1, 0}, 1));
}

TEST_F(State, StatusesStackAndRunDown) {
    Table table;
    Card* card = table.Put("soldier", 0);
    // The two timed Armor entries stack to 3 and the ongoing one adds 4, hence 7 after the first
    // countdown. The second countdown ends the timed part and leaves 4. Stealth is added again
    // with duration 0, which keeps it from running out.
    card->AddStatus(Armor, 1, 2);
    card->AddStatus(Armor, 2, 1);
    card->AddStatus(Stealth, 0, 1);
    card->AddStatus(Stealth, 0, 0);
    card->AddStatus(AddManaCost, 2, 0);
    card->AddOngoingStatus(Armor, 4);
    card->ReduceStatusDurations();
    EXPECT_EQ(card->GetStatusValue(Armor), 7);
    card->ReduceStatusDurations();
    EXPECT_EQ(card->GetStatusValue(Armor), 4);
    EXPECT_TRUE(card->HasStatus(Stealth));
    EXPECT_EQ(card->GetStatusValue(AddManaCost), 1);

    table.Seat(0).AddOngoingTrait("fire", 2);
    EXPECT_FALSE(table.Seat(0).HasTrait("fire"));
    EXPECT_EQ(table.Seat(0).GetTraitValue("fire"), 2);
}

TEST_F(State, TheFrontRowGuardsTheBackRowAndCharactersGuardTheirPlayer) {
    // The back card stands in another column than the front one, so it is the row that guards and
    // not the column. A wall in front shields the back row but not the player, a stealthy soldier
    // shields neither, and a flying attacker passes the row but not the player's guard.
    const struct {
        const char* front;
        StatusType front_status, attacker_status;
        bool reaches_front, reaches_back, reaches_player;
    } cases[] = {
        {"soldier", None, None, true, false, false},    {"wall", None, None, true, false, true},
        {"soldier", Stealth, None, false, true, true},  {"soldier", None, Flying, true, true, false},
        {"wall", None, Paralysed, false, false, false}, {"wall", None, Sleep, false, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Table table;
        Card* attacker = table.PutOnBoard("knight", {1, 1, 0});
        Card* front = table.PutOnBoard(each.front, {1, 1, 1});
        const Card* back = table.PutOnBoard("wall", {3, 2, 1});
        attacker->AddStatus(each.attacker_status, 0, 0);
        front->AddStatus(each.front_status, 0, 0);
        EXPECT_EQ(table.game.CanAttackTarget(attacker, front), each.reaches_front);
        EXPECT_EQ(table.game.CanAttackTarget(attacker, back), each.reaches_back);
        EXPECT_EQ(table.game.CanAttackTarget(attacker, &table.Seat(1)), each.reaches_player);
        EXPECT_FALSE(table.game.CanAttackTarget(attacker, &table.Seat(0)));
    }
}

TEST_F(State, EachTypeOfCardHasItsOwnPlacesToBePlayed) {
    // The board below leaves column 3 free on both sides, and column 4 does not exist. Slot(1)
    // aims at a player and Slot(5) at nobody. The bolt fails at {2, 1, 1} because that soldier is
    // given SpellImmunity, and the giant is refused at the very place where the wall is allowed
    // with the same 2 mana.
    const struct {
        const char* card;
        Slot slot;
        bool allowed;
    } cases[] = {
        {"wall", {3, 1, 0}, true},   {"wall", {1, 1, 0}, false},  {"wall", {3, 1, 1}, false},
        {"wall", {4, 1, 0}, false},  {"sword", {1, 1, 0}, true},  {"sword", {2, 1, 0}, false},
        {"sword", {1, 1, 1}, false}, {"sword", {3, 1, 0}, false}, {"bolt", {1, 1, 1}, true},
        {"bolt", Slot(1), true},     {"bolt", Slot(5), false},    {"bolt", {3, 1, 1}, false},
        {"bolt", {2, 1, 1}, false},  {"trap", Slot::None, true},  {"surge", Slot::None, true},
        {"giant", {3, 1, 0}, false},
    };
    for (const auto& [card, slot, allowed] : cases) {
        Table table;
        table.Seat(0).mana = 2;
        table.PutOnBoard("soldier", {1, 1, 0});
        table.PutOnBoard("wall", {2, 1, 0});
        table.PutOnBoard("soldier", {1, 1, 1});
        table.PutOnBoard("soldier", {2, 1, 1})->AddStatus(SpellImmunity, 0, 0);
        EXPECT_EQ(table.game.CanPlayCard(table.Put(card, 0), slot), allowed)
            << card << slot.x << slot.y << slot.p;
    }
}

TEST_F(State, AReusedCloneEqualsAFreshOneAndSharesNoCard) {
    const auto source = MakeMidGame(1);
    source->players[0].SetTrait("fire", 3);
    const auto pooled = MakeMidGame(2);
    // This card exists only in the game that is about to be overwritten, so finding it afterwards
    // would mean that the clone kept old entries.
    const std::string stale_uid =
        Card::Create(*pooled, *CardData::Get("giant"), nullptr, pooled->players[1])->uid;
    pooled->players[1].SetTrait("warrior", 1);
    // History, decks and the two flags get equal values in both games, so the byte comparisons
    // below do not depend on whether a clone carries them over.
    for (Game* game : {source.get(), pooled.get()}) {
        for (Player& player : game->players) {
            player.history_list.clear();
            player.deck.clear();
            player.connected = player.ready = false;
        }
    }

    Game::Clone(*source, *pooled);
    const auto fresh = Game::CloneNew(*source);
    EXPECT_TRUE(pooled->Encode() == source->Encode());
    EXPECT_TRUE(fresh->Encode() == source->Encode());
    EXPECT_FALSE(pooled->GetCard(stale_uid));
    for (const Game* clone : {pooled.get(), fresh.get()}) {
        EXPECT_EQ(clone->FindBrokenInvariant(), "");
        ExpectSameLookups(*source, *clone);
    }

    // The copies are the clone's own: what happens to them leaves the source alone.
    Gameplay::GameLogic logic(/*is_ai=*/true);
    logic.SetData(pooled.get());
    Player& drawer = *pooled->GetActivePlayer();
    // An empty hand makes room for the draw, which takes the card at index 0 of the shared deck.
    drawer.cards_hand.clear();
    const std::string drawn_uid = pooled->shared_deck.at(0)->uid;
    logic.DrawCard(&drawer, 1);
    pooled->GetCard(drawn_uid)->damage = 5;
    EXPECT_EQ(source->GetCard(drawn_uid)->damage, 0);
    EXPECT_TRUE(source->IsInDeck(source->GetCard(drawn_uid)));
    EXPECT_EQ(pooled->FindBrokenInvariant(), "");
}

TEST_F(State, DecodingKeepsTheIdentityAndKindOfEveryCard) {
    Table table(TestMatch::Form::Live);
    table.Seat(1).username = "玩家";
    const Card* archer = table.Play("archer", {2, 2, 0});
    const auto decoded = Game::Decode(table.game.Encode());
    ASSERT_TRUE(decoded) << decoded.error;

    const Game& game = **decoded;
    const Card* copy = game.players[0].cards_board.at(0);
    EXPECT_EQ(game.GetCard(archer->uid), copy);
    EXPECT_TRUE(copy->AsCharacter());
    EXPECT_EQ(copy->Data(), archer->Data());
    EXPECT_EQ(copy->GetCooldown(AbilityData::Get("shoot")), 2);
    EXPECT_EQ(game.players[0].history_list.at(0).card_uid, archer->uid);
    EXPECT_EQ(game.players[1].username, "玩家");
}

TEST_F(State, AnUnsoundStateIsRefusedWhole) {
    const std::function<void(Game&)> corruptions[] = {
        [](Game& game) { game.players.pop_back(); },
        [](Game& game) { game.players[1].player_id = 0; },
        [](Game& game) { game.current_player = 2; },
        [](Game& game) { game.shared_deck.push_back(nullptr); },
        [](Game& game) { game.players[0].cards_all.push_back(nullptr); },
        [](Game& game) { game.shared_discard.push_back(game.shared_deck[0]); },
        [](Game& game) { game.shared_deck[0]->uid = game.shared_deck[1]->uid; },
        [](Game& game) { game.shared_deck[0]->player_id = -1; },
        [](Game& game) { game.shared_deck[0]->card_id = "no such card"; },
        [](Game& game) { std::erase(game.players[0].cards_all, game.players[0].cards_board[0]); },
        [](Game& game) { game.players[0].cards_board[0]->slot = game.players[0].cards_board[1]->slot; },
        [](Game& game) {
            // The exchange leaves a null hero behind as it hands the card over, so the card is
            // still listed once and the fault is its place, not a duplicate.
            game.players[0].cards_character.push_back(std::exchange(game.players[0].hero, nullptr));
        },
    };
    const auto sound = MakeMidGame();
    for (const auto& corrupt : corruptions) {
        // Each corruption gets a new clone, so a refusal has a single cause and the sound game
        // stays as it was.
        const auto game = Game::CloneNew(*sound);
        corrupt(*game);
        EXPECT_FALSE(Game::Decode(game->Encode())) << "case " << &corrupt - corruptions;
    }
}

TEST_F(State, ADamagedStreamIsRefusedOrSafeToQuery) {
    const Bytes sound = MakeMidGame()->Encode();
    Random random(1);
    int refused = 0;
    for (int attempt = 0; attempt < 1500; ++attempt) {
        Bytes stream = sound;
        random.Pick(stream) = static_cast<uint8_t>(random.Range(0, 256));
        const auto decoded = Game::Decode(stream);
        // One overwritten byte may keep its value or land where any value is allowed, so
        // acceptance is no failure. An accepted game must then survive cloning and give the same
        // ability answers as its clone.
        if (!decoded) {
            ++refused;
            continue;
        }
        const auto clone = Game::CloneNew(**decoded);
        for (const auto& card : clone->Cards().All()) {
            ASSERT_EQ(clone->HasAnyUsableAbility(card.get()), (*decoded)->HasAnyUsableAbility(card.get()));
        }
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Vyrmane::Testing
