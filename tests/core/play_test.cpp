/*
 * Follows cards as they are played, summoned, transformed and handed over, and checks where each
 * ends up and what is announced. Where names the pile that holds a card. Listeners on the logic's
 * events append to strings, so one comparison settles both which events came and in what order.
 * The expected strings depend on the order of the calls, so a step added in between changes them.
 */
#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using Plays = FixtureTest;
using enum StatusType;

// Joins the names of all places that hold the card, without a separator. A card in two piles gives
// something like "handdiscard", so a match with a single name also rules out the other five
// places. The character row and the temp pile are not asked about, and a card there gives an empty
// text.
std::string Where(const Game& game, const Card* card) {
    const std::pair<bool, const char*> places[] = {
        {game.IsOnBoard(card), "board"},     {game.IsEquipped(card), "equipped"},
        {game.IsInSecret(card), "secret"},   {game.IsInHand(card), "hand"},
        {game.IsInDiscard(card), "discard"}, {game.IsInDeck(card), "deck"},
    };
    std::string found;
    for (const auto& [holds, name] : places) {
        found += holds ? name : "";
    }
    return found;
}

TEST_F(Plays, EachTypeOfCardLandsInItsPlaceAndLeavesATrace) {
    Table table(TestMatch::Form::Live);
    Scope scope;
    Player& me = table.Seat(0);
    Card* soldier = table.PutOnBoard("soldier", {1, 1, 0});
    Card* enemy = table.PutOnBoard("knight", {1, 1, 1});
    std::string played;
    std::string seen_while_resolving;
    table.logic.onCardPlayed.Add(&scope, [&](Card* card, Slot slot) {
        // Writes x, y and seat: "wall@210" is the wall on 2,1 of seat 0, and "trap@000" is a card
        // played without a slot.
        played += fmt::format("{}@{}{}{} ", card->card_id, slot.x, slot.y, slot.p);
    });
    table.logic.onAbilityStart.Add(&scope, [&](const AbilityData*, Card* caster) {
        // Assigns instead of appending, so only the last ability to start is kept. That is the
        // bolt's, which is why the bolt must stay the last case.
        seen_while_resolving = Where(table.game, caster) + (caster->slot == enemy->slot ? " aimed" : "");
    });

    const struct {
        const char* card;
        Slot slot;
        const char* place;
    } cases[] = {
        {"wall", {2, 1, 0}, "board"},   {"sword", {1, 1, 0}, "equipped"}, {"trap", Slot::None, "secret"},
        {"archer", {2, 2, 0}, "board"}, {"bolt", {1, 1, 1}, "discard"},
    };
    std::vector<const Card*> cards;
    for (const auto& [id, slot, place] : cases) {
        SCOPED_TRACE(id);
        // Kept in the order of play, as the checks below go by index: 1 is the sword and 3 is the
        // archer.
        const Card* card = cards.emplace_back(table.Play(id, slot));
        EXPECT_EQ(Where(table.game, card), place);
        EXPECT_EQ(table.game.last_played, card->uid);
    }
    EXPECT_EQ(played, "wall@210 sword@110 trap@000 archer@220 bolt@111 ");
    // The costs in the order of the table. They add up to 6 and leave 4.
    EXPECT_EQ(me.mana, 10 - 1 - 1 - 1 - 2 - 1);

    // Equipment is worn at once and exhausted; a character waits a turn to attack and for its cooldowns.
    EXPECT_EQ(soldier->equipped_uid, cards[1]->uid);
    EXPECT_EQ(cards[1]->slot, soldier->slot);
    EXPECT_TRUE(cards[1]->exhausted);
    EXPECT_EQ(cards[3]->AsCharacter()->attack_count, 0);
    EXPECT_EQ(cards[3]->GetCooldown(AbilityData::Get("shoot")), 2);
    // A spell lies in the discard pile, aimed where it was played, while its ability resolves.
    EXPECT_EQ(seen_while_resolving, "discard aimed");
    EXPECT_EQ(enemy->damage, 3);

    std::string history;
    for (const ActionHistory& entry : me.history_list) {
        history += fmt::format("{} {} ", entry.type, entry.card_id);
    }
    // Five cards were played, but the trap has no entry here, although onCardPlayed did report it.
    EXPECT_EQ(history, "1000 wall 1000 sword 1000 archer 1000 bolt ");
}

TEST_F(Plays, ASummonNeedsAnEmptySlotAndATransformKeepsWhatPlayDid) {
    Table table;
    table.PutOnBoard("soldier", {1, 1, 0});
    Scope scope;
    std::string events;
    table.logic.onCardPlayed.Add(&scope, [&](Card*, Slot) { events += "played "; });
    table.logic.onCardSummoned.Add(&scope, [&](Card*, Slot) { events += "summoned "; });
    table.logic.onCardTransformed.Add(&scope, [&](Card*) { events += "transformed "; });
    const CardData* giant = CardData::Get("giant");

    // The soldier already stands on the first slot. Both refusals return null and raise no event.
    EXPECT_FALSE(table.logic.SummonCard(&table.Seat(0), giant, nullptr, {1, 1, 0}));
    EXPECT_FALSE(table.logic.SummonCard(&table.Seat(0), giant, nullptr, Slot(0)));
    EXPECT_EQ(events, "");
    // On the other side the play is refused, so the card stays in the hand; the summon is announced anyway.
    const Card* refused = table.logic.SummonCard(&table.Seat(0), giant, nullptr, {2, 1, 1});
    EXPECT_EQ(Where(table.game, refused), "hand");
    // Reads the events and clears them in one step, so that the next comparison sees only what
    // comes after.
    EXPECT_EQ(std::exchange(events, ""), "summoned ");
    Card* summoned = table.logic.SummonCard(&table.Seat(0), giant, nullptr, {2, 1, 0});
    EXPECT_EQ(Where(table.game, summoned), "board");
    EXPECT_EQ(table.game.last_summoned, summoned->uid);
    // A summon passes through the normal play, as "played " shows, but costs no mana.
    EXPECT_EQ(table.Seat(0).mana, 10);
    EXPECT_EQ(std::exchange(events, ""), "played summoned ");

    // The wound, the status and the sword are what the transform must carry over from the giant to
    // the knight.
    summoned->damage = 4;
    summoned->AddStatus(Armor, 1, 0);
    table.Play("sword", summoned->slot);
    // The same pointer comes back because the card is changed in place, so whatever refers to it
    // by pointer still finds it.
    EXPECT_EQ(table.logic.TransformCard(summoned, CardData::Get("knight")), summoned);
    EXPECT_EQ(summoned->card_id, "knight");
    // The hp is the new card's while the wound stays, which makes 5 hp with 4 damage.
    EXPECT_EQ(summoned->hp, 5);
    EXPECT_EQ(summoned->damage, 4);
    EXPECT_TRUE(summoned->HasStatus(Armor));
    EXPECT_TRUE(summoned->HasTrait("warrior"));
    EXPECT_FALSE(summoned->equipped_uid.empty());
    EXPECT_EQ(summoned->slot, Slot(2, 1, 0));
    // The "played " comes from the sword. The transform itself counts neither as a play nor as a
    // summon.
    EXPECT_EQ(events, "played transformed ");
}

TEST_F(Plays, AHandedOverCardBelongsToItsNewOwnerAlone) {
    Table table;
    Card* knight = table.PutOnBoard("knight", {1, 1, 1});
    table.logic.ChangeOwner(knight, &table.Seat(0));
    EXPECT_EQ(knight->player_id, 0);
    EXPECT_EQ(Where(table.game, knight), "");
    // Owner and pile are separate matters: seat 0 finds the card by its uid at once and seat 1 no
    // longer does, though no pile holds it yet.
    EXPECT_EQ(table.Seat(0).GetCard(knight->uid), knight);
    EXPECT_FALSE(table.Seat(1).GetCard(knight->uid));
    // The card is in no pile until something places it, and a play from the character row does not.
    table.logic.PlayCharacter(knight, {1, 1, 0});
    EXPECT_EQ(Where(table.game, knight), "");
    // PlayCard takes the card from the hand, so the play on the same slot works only after this
    // move.
    table.game.MoveToPile(knight, table.Seat(0), &Player::cards_hand);
    table.logic.PlayCard(knight, {1, 1, 0});
    EXPECT_EQ(Where(table.game, knight), "board");
}

}  // namespace
}  // namespace Vyrmane::Testing
