/*
 * Small boards are set up by hand, an attack, spell or other step goes through table.logic, and
 * the resulting hp, piles, statuses and events are compared. Many expected values follow from the
 * same few cards: a knight has 5 hp and an attack of 3, a soldier 3 hp and an attack of 2, and a
 * seat starts at 20 hp. Cards are placed directly where only the fight matters, and played where
 * the way they arrive is part of the test.
 */
#include <functional>

#include "match_test.h"

namespace Vyrmane::Testing {
namespace {

using Combat = FixtureTest;
using enum StatusType;

// Trample passes on what the target could not absorb: 9 - 5 = 4 leaves seat 1 at 16, and with
// armor 9 - 2 - 5 = 2 leaves 18. Shell stops both the hit and the spill. Deathtouch depends on the
// damage that gets through: 3 kills, but 4 against armor is only 2 and does not. In the last row
// the target dies and so does not strike back, which leaves the attacker at 3.
TEST_F(Combat, StatusesShapeAHit) {
    // A knight with 3 of its 5 hp hits another with all 5 and an attack of 3. Every status has the value 2,
    // and an hp of 0 stands for a death.
    const struct {
        int attack;
        StatusType attacker_status, target_status;
        // The player is seat 1, the target's owner, who loses hp here through Trample alone.
        int attacker_hp, target_hp, player_hp;
    } cases[] = {
        {3, None, None, 3, 2, 20},          {5, None, None, 3, 0, 20},
        {9, Trample, Shell, 3, 5, 20},      {3, None, Armor, 3, 4, 20},
        {1, None, Armor, 3, 5, 20},         {9, None, Invincibility, 3, 5, 20},
        {3, None, SpellImmunity, 3, 2, 20}, {2, Deathtouch, None, 3, 3, 20},
        {3, Deathtouch, None, 3, 0, 20},    {4, Deathtouch, Armor, 3, 3, 20},
        {9, Trample, None, 3, 0, 16},       {9, Trample, Armor, 3, 0, 18},
        {1, LifeSteal, None, 4, 4, 20},     {1, None, 反击, 0, 4, 20},
        {5, None, 反击, 3, 0, 20},
    };
    for (const auto& each : cases) {
        // Gives the index of the row. This works because each is a reference into the array; a
        // copy would have an unrelated address.
        SCOPED_TRACE(&each - cases);
        Table table;
        Card* attacker = table.PutOnBoard("knight", {1, 1, 0});
        Card* target = table.PutOnBoard("knight", {1, 1, 1});
        attacker->attack = each.attack;
        attacker->damage = 2;
        attacker->AddStatus(each.attacker_status, 2, 0);
        target->AddStatus(each.target_status, 2, 0);
        table.logic.AttackTarget(attacker, target);

        // A fallen card leaves the board with its damage cleared, so its own GetHP would not show
        // the death.
        const auto hp_of = [&](const Card* card) { return table.game.IsOnBoard(card) ? card->GetHP() : 0; };
        EXPECT_EQ(hp_of(attacker), each.attacker_hp);
        EXPECT_EQ(hp_of(target), each.target_hp);
        EXPECT_EQ(table.Seat(1).hp, each.player_hp);
        EXPECT_EQ(table.Seat(0).kill_count, each.target_hp == 0 ? 1 : 0);
    }
}

// The roles are turned round: the knight that is attacked holds the statuses, and they act through
// its blow in return.
TEST_F(Combat, AStrikeBackNeverTramplesAndStealsNoMoreThanTheAttackerHadLeft) {
    Table table;
    Card* attacker = table.PutOnBoard("soldier", {1, 1, 0});
    Card* target = table.PutOnBoard("knight", {1, 1, 1});
    target->attack = 9;
    // The knight is at 3 hp, the soldier's hit takes it to 1, and stealing 3 brings it to 4.
    // Stealing the full 9 would give more.
    target->damage = 2;
    for (const StatusType status : {反击, Trample, LifeSteal}) {
        target->AddStatus(status, 0, 0);
    }
    table.logic.AttackTarget(attacker, target);
    // The soldier's 3 hp fall to a blow of 9 in seat 0's turn: seat 0 keeps its hp, and the knight heals 3.
    EXPECT_FALSE(table.game.IsOnBoard(attacker));
    EXPECT_EQ(table.Seat(0).hp, 20);
    EXPECT_EQ(target->GetHP(), 4);
}

// Handlers write readable text into one log, so a step's events are checked for order and
// arguments together.
TEST_F(Combat, EachStepRaisesItsEventsWithTheirArguments) {
    Table table;
    Card* knight = table.PutOnBoard("knight", {1, 1, 0});
    Card* soldier = table.PutOnBoard("soldier", {2, 1, 1});
    table.logic.EquipCard(soldier, table.Put("sword", 1));
    Scope scope;
    std::string raised;
    // Puts a comma between events but not before the first one of a step.
    const auto note = [&](const std::string& text) { raised += (raised.empty() ? "" : ", ") + text; };
    table.logic.onPlayerDamaged.Add(
        &scope, [&](Player* seat, int damage) { note(fmt::format("seat {} -{}", seat->player_id, damage)); });
    table.logic.onCardDiscarded.Add(&scope, [&](Card* card) { note(card->card_id + " discarded"); });
    table.logic.onAbilityTargetPlayer.Add(
        &scope, [&](const AbilityData* ability, Card* caster, Player* seat) {
            note(fmt::format("{} of {} at seat {}", ability->id, caster->card_id, seat->player_id));
        });

    // The steps share one table and have to run in this order. The first removes the soldier, and
    // its sword is reported before it; the bolt's own way to the discard pile raises no such
    // event.
    const std::pair<std::function<void()>, std::string_view> steps[] = {
        {[&] { table.Play("bolt", soldier->slot); }, "sword discarded, soldier discarded"},
        {[&] { table.logic.AttackPlayer(knight, &table.Seat(1)); }, "seat 1 -3"},
        {[&] {
             // Playing the card only opens a choice of target. The damage and the ability event
             // follow once SelectPlayer answers it, with the damage first.
             table.Play("snipe");
             table.logic.SelectPlayer(&table.Seat(1));
         },
         "seat 1 -2, cast_snipe of snipe at seat 1"},
        {[&] { table.logic.DiscardCard(table.Put("wall", 1)); }, "wall discarded"},
    };
    for (const auto& [step, expected] : steps) {
        SCOPED_TRACE(expected);
        step();
        // exchange hands over the log and empties it, so the next step starts clean.
        EXPECT_EQ(std::exchange(raised, ""), expected);
    }
}

// The same sweep runs twice, first from a spell and then from a character, so the source is the
// one thing that differs.
TEST_F(Combat, SpellDamageIgnoresArmorButNotImmunity) {
    Table table;
    Card* armored = table.PutOnBoard("giant", {1, 1, 1});
    Card* immune = table.PutOnBoard("giant", {2, 1, 1});
    // Armor of 5 exceeds the damage of 2, so if it counted the giant would take nothing.
    armored->AddStatus(Armor, 5, 0);
    armored->AddStatus(Sleep, 0, 0);
    immune->AddStatus(SpellImmunity, 0, 0);
    constexpr std::string_view kSweep =
        R"("target": "AllCardsBoard", "effects": ["EffectDamage"], "value": 2)";
    table.Resolve(kSweep, table.Put("bolt", 0));
    EXPECT_EQ(armored->damage, 2);
    EXPECT_FALSE(armored->HasStatus(Sleep));
    EXPECT_EQ(immune->damage, 0);
    // Coming from a soldier the damage is no longer a spell's, and the immune giant takes its 2.
    table.Resolve(kSweep, table.Put("soldier", 0));
    EXPECT_EQ(immune->damage, 2);
}

TEST_F(Combat, FuryAttacksTwiceAndLifeStealOverheals) {
    Table table;
    Card* attacker = table.PutOnBoard("knight", {1, 1, 0});
    for (const StatusType status : {Fury, LifeSteal, Stealth}) {
        attacker->AddStatus(status, 0, 0);
    }
    attacker->Refresh();
    // Fury allows two attacks, so the third attempt must do nothing: 20 - 3 - 3 = 14, and the
    // attacker's seat gains 6.
    for (int attempt = 0; attempt < 3; ++attempt) {
        table.logic.AttackPlayer(attacker, &table.Seat(1));
    }
    EXPECT_EQ(table.Seat(1).hp, 14);
    EXPECT_EQ(table.Seat(0).hp, 26);
    EXPECT_FALSE(attacker->HasStatus(Stealth));
    EXPECT_TRUE(table.Seat(0).history_list.empty());
    // Damage leaves no seat above its maximum or below 0.
    table.logic.DamagePlayer(nullptr, &table.Seat(0), 1);
    table.logic.DamagePlayer(nullptr, &table.Seat(1), 99);
    // 26 - 1 would be 25, yet the seat drops to its maximum of 20. In the same way 14 - 99 stops
    // at 0.
    EXPECT_EQ(table.Seat(0).hp, 20);
    EXPECT_EQ(table.Seat(1).hp, 0);
}

TEST_F(Combat, AFallenCharacterDropsItsEquipmentAndRecoversInItsRow) {
    Table table;
    Card* soldier = table.PutOnBoard("soldier", {1, 1, 0});
    table.Play("sword", soldier->slot);
    // The second sword pushes the first into the discard pile, which is why the pile later begins
    // with a sword.
    const Card* sword = table.Play("sword", soldier->slot);
    table.logic.MoveCard(soldier, {3, 2, 0});
    EXPECT_EQ(sword->slot, Slot(3, 2, 0));
    // The soldier's own 2 plus 2 from one sword, so the replaced sword has stopped counting.
    EXPECT_EQ(soldier->GetAttack(), 4);

    table.Play("bolt", soldier->slot);
    EXPECT_EQ(Ids(table.game.shared_discard), "sword bolt sword");
    // Felling one's own character earns no kill.
    EXPECT_EQ(table.Seat(0).kill_count, 0);
    EXPECT_EQ(soldier->GetMana(), 11);
    // The check comes before each pass, so the last refusal is one turn end short of full
    // recovery.
    for (int turn = 0; turn < CardCharacter::kRecoveryTurnEnds; ++turn) {
        EXPECT_FALSE(table.game.CanPlayCharacter(soldier, {1, 1, 0}, /*skip_cost=*/true));
        table.PassTurn();
    }
    table.logic.PlayCharacter(soldier, {1, 1, 0});
    EXPECT_TRUE(table.game.IsOnBoard(soldier));
    EXPECT_FALSE(soldier->CanAttack());
    EXPECT_EQ(table.Seat(0).mana, 9);
    // Back to its own attack, as the sword's bonus did not survive the fall.
    EXPECT_EQ(soldier->GetAttack(), 2);
}

// The bolt alone would kill a soldier, and the captain's aura keeps it at 2 hp. Once the aura
// goes, the damage already taken is enough.
TEST_F(Combat, AnAuraNeverStacksAndItsLossCanKill) {
    Table table;
    Card* captain = table.Play("captain", {1, 1, 0});
    Card* soldier = table.Play("soldier", {2, 1, 0});
    table.Play("bolt", soldier->slot);
    EXPECT_EQ(soldier->GetHP(), 2);
    captain->AddStatus(Silenced, 0, 0);
    // Silencing does not withdraw the aura by itself in this setup; the update works out ongoing
    // effects anew and removes the soldier.
    table.logic.UpdateOngoing();
    EXPECT_EQ(Ids(table.Seat(0).cards_board), "captain");

    Card* hero = table.Seat(0).hero =
        Card::Create(table.game, *CardData::Get("sage"), nullptr, table.Seat(0));
    hero->AddAbility(
        DefineAbility(R"("trigger": "Ongoing", "target": "Self", "status": ["Armor"], "value": 1)"));
    table.logic.UpdateOngoing();
    // The second update must replace the armor given by the first, so the value stays at 1.
    table.logic.UpdateOngoing();
    EXPECT_EQ(hero->GetStatusValue(Armor), 1);
}

// Seat 0's own trap stays out of it, and of seat 1's two secrets the decoy goes first because it
// was placed last.
TEST_F(Combat, OnlyTheOpponentsNewestSecretGoesOff) {
    Table table;
    Card* attacker = table.PutOnBoard("giant", {1, 1, 0});
    table.Put("trap", 0, &Player::cards_secret);
    table.Put("trap", 1, &Player::cards_secret);
    table.Put("decoy", 1, &Player::cards_secret);
    // Skipping the cost keeps the giant able to attack again below.
    table.logic.AttackPlayer(attacker, &table.Seat(1), /*skip_cost=*/true);
    EXPECT_EQ(table.Seat(0).hp, 14);
    EXPECT_EQ(table.Seat(1).hp, 20);

    attacker->AddStatus(SpellImmunity, 0, 0);
    table.logic.AttackPlayer(attacker, &table.Seat(1));
    // The older trap is still unused: it does not go off against an immune attacker, so the decoy
    // is alone in the pile.
    EXPECT_EQ(Ids(table.game.shared_discard), "decoy");
}

// The secret resolves before the blow lands, and the kill is credited to the seat that owns it.
TEST_F(Combat, AnAttackerFelledByASecretNeverHits) {
    Table table;
    table.Put("trap", 1, &Player::cards_secret);
    table.logic.AttackPlayer(table.PutOnBoard("assassin", {1, 1, 0}), &table.Seat(1));
    EXPECT_EQ(table.Seat(1).hp, 20);
    EXPECT_EQ(table.Seat(1).kill_count, 1);
}

TEST_F(Combat, ASecondQueuedAttackLeavesAFallenTargetUnhurt) {
    Table table;
    const Card* target = table.PutOnBoard("soldier", {1, 1, 1});
    table.Resolve(R"("target": "AllCardsBoard", "effects": ["EffectAttack", "EffectAttack"])",
                  table.PutOnBoard("giant", {1, 1, 0}));
    EXPECT_FALSE(table.game.IsOnBoard(target));
    // The first attack kills the soldier and clears its damage. Any damage here would mean that
    // the second one still struck it off the board.
    EXPECT_EQ(target->damage, 0);
}

}  // namespace
}  // namespace Vyrmane::Testing
