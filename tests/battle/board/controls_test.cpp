// Playing, moving, attacking and casting, through the pointer on the real scene.

#include "../battle_fixture.h"
#include "battle/board/board_slot.h"
#include "battle/hand/character_bar.h"
#include "battle/hand/hand_card.h"
#include "battle/hand/player_controls.h"
#include "battle/overlay/ability_button.h"
#include "ui/card_ui.h"

namespace Vyrmane::Client {
namespace {

// The three numbers are column, row and seat: in the BoardSlot table below, FlipX turns column 1
// into 3, FlipY turns row 2 into 1, and the last number changes with the player.
constexpr Slot kOwnFront{2, 1, 0};
constexpr Slot kOwnBack{2, 2, 0};
constexpr Slot kFoeFront{2, 1, 1};
// Column 1, so a card here does not stand straight behind one on kFoeFront.
constexpr Slot kFoeBack{1, 2, 1};
// With a single number a slot means a player's whole side: dropping an attacker here hits seat 1
// itself, as BoardCardsMoveAndAttack shows by the lost hp.
constexpr Slot kFoeZone{1};

class Controls : public Testing::BattleFixture {
protected:
    // Reads the highlight from the slot views, so it tells what the viewer sees. The order is that
    // of BSlot::GetAll, which is why tests compare the list itself only when one slot is expected
    // and otherwise just its size.
    static std::vector<Slot> LitSlots() {
        std::vector<Slot> lit;
        for (const BSlot* slot : BSlot::GetAll()) {
            if (slot->IsLit())
                lit.push_back(slot->GetSlot());
        }
        return lit;
    }

    // Judged by the frame colour of the card's view, in the hand or on the board. The uid must
    // have a view with a CardUI under it, since the result is used unchecked.
    bool Glows(std::string_view uid) {
        return ViewOf(uid).GetObject().FindInChildren<UI::CardUI>()->frame_image->GetColor() ==
               Colors::kGreen;
    }

    // The waits belong to the helper: callers read server state, titles and warnings straight
    // after it, and those need the drop to have been handled.
    void Play(std::string_view uid, Slot slot) {
        DragTo(uid, slot);
        Settle();
        Skip(0.8);
    }
};

TEST_F(Controls, ACharacterIsDeployedFromTheBarUnlessItIsRecovering) {
    const auto ready = Put("tianbing", 0, &Player::cards_character);
    const auto fallen = Put("kuafu", 0, &Player::cards_character);
    const auto foreign = Put("yecha", 1, &Player::cards_character);
    // This status is what sets the fallen card apart from the ready one: it can still be read, but
    // it cannot be dragged.
    ServerCard(fallen).AddStatus(StatusType::AddManaCost, 3, 3);
    // Takes one of the viewer's six cells, so that the count of lit slots below also proves that
    // an occupied cell is left out.
    PutOnBoard("doubing", kOwnBack);
    Sync();

    // Neither card may start a drag, yet a tap must still bring it up for reading. The release
    // ends the press before the next card is tried.
    for (const auto& uid : {fallen, foreign}) {
        Tap(ViewOf(uid));
        EXPECT_EQ(UI::CharacterLine::GetHoverCard(), KnownCard(uid));
        Hold(uid, PointOf(kOwnFront));
        EXPECT_EQ(UI::CharacterLine::GetDrag(), nullptr);
        Release(PointOf(kOwnFront));
    }
    EXPECT_TRUE(ShowsText("回合复活"));

    Hold(ready, PointOf(kOwnFront));
    // Three columns by two rows make six cells for seat 0; the one under doubing is taken, which
    // leaves 5.
    EXPECT_EQ(LitSlots().size(), 5U);
    Release(PointOf(kOwnFront));
    Settle();
    EXPECT_EQ(ServerState().GetSlotCard(kOwnFront), &ServerCard(ready));
    // The state alone would not show where the view came to rest, so its distance from the cell's
    // point is checked too.
    EXPECT_LT(glm::distance(BoardCard::Get(ready)->Node().GetScreenPosition(), PointOf(kOwnFront)), 1);
}

TEST_F(Controls, SpellsAndEquipmentArePlayedFromTheHand) {
    const auto ally = PutOnBoard("kuafu", kOwnFront);
    const auto enemy = PutOnBoard("kuafu", kFoeFront);
    const auto bolt = Put("zhangxinlei");
    const auto sweep = Put("hengsao");
    const auto sword = Put("qixingjian");
    Sync();

    Hold(bolt, PointOf(kFoeFront));
    // The ally on kOwnFront is a card as well, but it stays dark: the bolt is offered the enemy
    // only.
    EXPECT_EQ(LitSlots(), std::vector{kFoeFront});
    EXPECT_TRUE(IsShown("AimTargetFX/fx"));
    Shot("aiming", [&] { MoveTo(PointOf(kFoeFront)); });
    // Let go over a slot that is not lit, the card must stay in the hand. The same card is dragged
    // again below, this time to its target.
    Release(PointOf(kOwnFront));
    EXPECT_NE(Seat(0).GetHandCard(bolt), nullptr);
    Skip(0.5);

    Play(bolt, kFoeFront);
    EXPECT_EQ(ServerCard(enemy).damage, 4);
    EXPECT_EQ(TextOf("PlayCard/card_title"), "掌心雷");
    // Dropped on an empty cell of the viewer's own side, the sweep still strikes the enemy: the
    // place of the drop is not its target.
    Play(sweep, kOwnBack);
    // Damage adds up on the card: 4 from the bolt, then 2 more from the sweep.
    EXPECT_EQ(ServerCard(enemy).damage, 6);
    Play(sword, kOwnFront);
    EXPECT_EQ(ServerCard(ally).equipped_uid, sword);
    EXPECT_TRUE(IsShown("BoardCard/equipment"));
    EXPECT_TRUE(HandCard::GetAll().empty());
}

TEST_F(Controls, RefusedPlaysSayWhyAndChangeNothing) {
    const auto tired = PutOnBoard("kuafu", kOwnFront);
    PutOnBoard("yanluo", kFoeFront);
    const auto bolt = Put("zhangxinlei");
    const auto sweep = Put("hengsao");
    // Each refusal below has its own cause, set up here: no attacks left on this card, a target
    // that is immune to magic, and too little mana.
    ServerCard(tired).AsCharacter()->attack_count = 0;
    // Two mana pay for the bolt but not for the sweep, which is why only the first of them glows.
    Seat(0).mana = 2;
    // A target that does not share the immunity of yanluo, so that the last refusal below can only
    // come from the turn.
    PutOnBoard("doubing", kFoeBack);
    Sync();
    EXPECT_TRUE(Glows(bolt));
    EXPECT_FALSE(Glows(sweep));
    EXPECT_FALSE(Glows(tired));

    const auto refused = [&](const std::string& uid, Slot slot) {
        Play(uid, slot);
        return TextOf("warning_text");
    };
    EXPECT_EQ(refused(bolt, kFoeFront), "魔法免疫");
    Shot("warning");
    EXPECT_EQ(refused(sweep, kFoeFront), "没有足够的能量");
    EXPECT_EQ(refused(tired, kFoeFront), "没有更多行动力");
    // Changes to the server's state reach the client with Sync; until then the viewer would still
    // believe it to be their turn.
    ServerState().current_player = 1;
    Sync();
    EXPECT_FALSE(Glows(bolt));
    Tap(ViewOf(bolt));
    EXPECT_EQ(HandCard::GetFocus(), HandCard::Get(bolt));
    // The text may still hold the previous warning, so the check is only that a mere tap did not
    // replace it with the one about the turn.
    EXPECT_NE(TextOf("warning_text"), "不是你的回合");
    EXPECT_EQ(refused(bolt, kFoeBack), "不是你的回合");
    // Both spells are still held and the mana is still 2: none of the refused plays has cost
    // anything.
    EXPECT_EQ(Seat(0).cards_hand.size(), 2U);
    EXPECT_EQ(Seat(0).mana, 2);
}

TEST_F(Controls, ACardThatTheServerRefusesComesBackToTheHand) {
    const auto sweep = Put("hengsao");
    PutOnBoard("kuafu", kFoeFront);
    Sync();
    // Set after Sync on purpose: the client still knows the old mana and lets the card go, so the
    // refusal comes from the server alone. Moved above Sync, this would test the client's own
    // check instead.
    Seat(0).mana = 0;

    DragTo(sweep, kOwnFront);
    Skip(0.4);
    // The hand gives the card up without waiting for the server's consent, and takes it back once
    // the refusal is known.
    EXPECT_EQ(HandCard::Get(sweep), nullptr);
    Skip(0.5);
    EXPECT_NE(HandCard::Get(sweep), nullptr);
}

TEST_F(Controls, BoardCardsMoveAndAttack) {
    const auto first = PutOnBoard("kuafu", kOwnBack);
    const auto second = PutOnBoard("leizhenzi", {1, 1, 0});
    const auto guard = PutOnBoard("fenshen", kFoeFront);
    PutOnBoard("danlu", kFoeBack);
    Sync();
    EXPECT_TRUE(Glows(first));

    Hold(first, PointOf(kOwnFront));
    // From this attacker only the front card is a target; the card behind and the player are both
    // dark.
    EXPECT_TRUE(BSlot::Get(kFoeFront)->IsLit());
    EXPECT_FALSE(BSlot::Get(kFoeBack)->IsLit());
    EXPECT_FALSE(BSlot::Get(kFoeZone)->IsLit());
    // A right click in the middle of the drag calls it off, so the release that follows on a free
    // cell must not move the card.
    TapAt(PointOf(kOwnFront), MouseButton::Right);
    Release(PointOf(kOwnFront));
    EXPECT_EQ(ServerCard(first).slot, kOwnBack);

    // One move and one attack are what this card can do in the turn: after both, its glow is gone.
    Play(first, kOwnFront);
    EXPECT_EQ(ServerCard(first).slot, kOwnFront);
    Play(first, kFoeFront);
    EXPECT_EQ(ServerState().GetBoardCard(guard), nullptr);
    EXPECT_FALSE(Glows(first));

    // Read just before the attack, so that the check holds for the hit alone, whatever hp the
    // match started with.
    const int hp = Seat(1).hp;
    Hold(second, PointOf(kFoeZone));
    EXPECT_TRUE(BSlot::Get(kFoeZone)->IsLit());
    Release(PointOf(kFoeZone));
    Settle();
    Skip(1);
    EXPECT_EQ(Seat(1).hp, hp - 4);
    // The state lost the guard earlier; by now its view must have gone as well.
    EXPECT_EQ(BoardCard::Get(guard), nullptr);
    // The attacker is back on its own cell rather than left where the pointer dropped it.
    EXPECT_LT(glm::distance(ViewOf(second).GetScreenPosition(), PointOf({1, 1, 0})), 1);
}

TEST_F(Controls, AFingerReadsACardAndCastsItsAbility) {
    const auto archer = PutOnBoard("houyi", kOwnBack);
    const auto victim = PutOnBoard("fenshen", kFoeFront);
    Sync();
    // A touch that begins and ends on one point. The three frames let the views answer before the
    // focus is read.
    const auto tap = [&](Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
        Step(3);
    };

    tap(PointOf(kFoeFront));
    EXPECT_EQ(BoardCard::GetFocus(), BoardCard::Get(victim));
    // Nothing stands on this cell, so touching it takes the focus away from the card read before.
    tap(PointOf(kFoeBack));
    EXPECT_EQ(BoardCard::GetFocus(), nullptr);

    // The finger stays down: the ability buttons are sought while the card is pressed, and sliding
    // onto one and lifting there casts it.
    Finger(TouchPhase::Began, PointOf(kOwnBack));
    const auto* button = UI::AbilityButton::FindFirst([](const auto& each) { return each.IsInteractable(); });
    ASSERT_NE(button, nullptr);
    Finger(TouchPhase::Moved, button->Node().GetScreenPosition());
    Finger(TouchPhase::Ended, button->Node().GetScreenPosition());
    Settle();
    // Without an open prompt the next tap would only read the card, so the test stops here.
    ASSERT_TRUE(IsPickingTarget());
    EXPECT_EQ(LitSlots(), std::vector{kFoeFront});

    // The victim is dead in the state at once, but stands until the arrow lands.
    tap(PointOf(kFoeFront));
    ASSERT_TRUE(StepUntil([&] { return !KnownGame()->GetBoardCard(victim); }, 2));
    // One more frame lets the view meet the new state. Otherwise it could pass as alive merely
    // because it had not looked yet.
    Step();
    EXPECT_FALSE(BoardCard::Get(victim)->IsDead());
    EXPECT_TRUE(StepUntil([&] { return BoardCard::Get(victim)->IsDead(); }, 1));
    EXPECT_GT(ServerCard(archer).GetCooldown(ServerCard(archer).GetAbility(AbilityTrigger::Activate)), 0);
}

TEST_F(Controls, ATargetPromptIsAnsweredOnAnEmptySlotOrInAZone) {
    const auto caster = PutOnBoard("kuafu", kOwnFront);
    // Writes the prompt straight into the server's state instead of playing the spell. Only the
    // spell's first ability is borrowed, so its content must have at least one; the card on
    // kOwnFront stands in as the caster.
    const auto ask = [&](std::string_view spell, int seat) {
        ServerState().selector = SelectorType::SelectTarget;
        ServerState().selector_player_id = seat;
        ServerState().selector_caster_uid = caster;
        ServerState().selector_ability_id = CardData::Get(spell)->abilities.front()->id;
        Sync();
    };

    // The prompt is meant for seat 1, so the viewer in seat 0 must see no slot lit.
    ask("sadou", 1);
    EXPECT_TRUE(LitSlots().empty());
    ask("sadou", 0);
    // Again six own cells less the occupied one, here the caster's.
    EXPECT_EQ(LitSlots().size(), 5U);
    TapAt(PointOf(kOwnBack));
    Settle();
    EXPECT_TRUE(ServerState().IsCardOnSlot(kOwnBack));

    // Low enough that the healing shows in full: 1 becomes 7.
    Seat(0).hp = 1;
    ask("nvwashi", 0);
    const Rect zone = Get("own_zone").GetWorldBounds();
    // A point just 0.1 inside the zone's left edge, at half its height, so that the zone must
    // answer near its border and not only at its centre.
    TapAt(Camera::WorldToScreen({zone.x + 0.1F, zone.Centre().y}));
    Settle();
    EXPECT_EQ(Seat(0).hp, 7);
}

TEST_F(Controls, SeatOneSeesItsOwnCardsOnTheLeft) {
    const auto ours = PutOnBoard("kuafu", kOwnFront);
    const auto theirs = PutOnBoard("yecha", kFoeFront);
    const auto held = Put("hengsao", 1);
    Sync();
    // Both points are taken before the viewer changes, so they are fixed places on the screen with
    // which the cards are compared afterwards.
    const Vec2 left = PointOf(kOwnFront);
    const Vec2 right = PointOf(kFoeFront);
    EXPECT_EQ(HandCard::Get(held), nullptr);

    // From here on the board is seen from seat 1: the two cards trade places and the hand of seat
    // 1, which had no view before, gets one.
    GameClient::Get()->SetObserverMode(1);
    Skip(1);
    EXPECT_LT(glm::distance(ViewOf(theirs).GetScreenPosition(), left), 1);
    EXPECT_LT(glm::distance(ViewOf(ours).GetScreenPosition(), right), 1);
    EXPECT_NE(HandCard::Get(held), nullptr);
}

TEST_F(Controls, CardsMayVanishAndTheSceneMayEndInTheMiddleOfADrag) {
    // Takes a card of seat 0 out of its pile and out of cards_all, then tells the client. The
    // pointer is only compared after that, not followed. A failed ASSERT in here leaves the
    // lambda, not the whole test.
    const auto erase = [&](const std::string& uid) {
        const Card* card = &ServerCard(uid);
        ServerState().RemoveFromPiles(card);
        std::erase(Seat(0).cards_all, card);
        Sync();
        ASSERT_EQ(KnownCard(uid), nullptr);
    };
    const auto fighter = PutOnBoard("houyi", kOwnFront);
    const auto survivor = PutOnBoard("kuafu", kOwnBack);
    const auto enemy = PutOnBoard("kuafu", kFoeFront);
    const auto bolt = Put("zhangxinlei");
    const auto spare = Put("zhangxinlei");
    const auto recruit = Put("tianbing", 0, &Player::cards_character);
    const auto next_recruit = Put("yecha", 0, &Player::cards_character);
    Sync();

    // One drag of each kind: a spell from the hand, a recruit from the bar and a fighter on the
    // board. The card vanishes between press and release, so the release has nothing left to play.
    for (const auto& [uid, slot] :
         {std::pair{bolt, kFoeFront}, {recruit, Slot(1, 1, 0)}, {fighter, kFoeFront}}) {
        Hold(uid, PointOf(slot));
        erase(uid);
        Release(PointOf(slot));
    }
    // The view outlives its card for a while: it counts as dead, but it is still there and back on
    // its own cell.
    EXPECT_TRUE(BoardCard::Get(fighter)->IsDead());
    EXPECT_LT(glm::distance(ViewOf(fighter).GetScreenPosition(), PointOf(kOwnFront)), 1);
    Settle();
    EXPECT_EQ(ServerCard(enemy).damage, 0);
    // When the recruit vanishes, another character is still waiting in the bar; the drop must not
    // deploy that one in its stead.
    EXPECT_EQ(ServerState().GetBoardCard(next_recruit), nullptr);

    // An attack has just been ordered and a spell hangs on the pointer when the scene is unloaded.
    DragTo(survivor, kFoeFront);
    Hold(spare, PointOf(kFoeFront));
    // Asked for before Load, because the slots that give the point go away with the scene.
    const Vec2 pointer = PointOf(kFoeFront);
    Load("Menu");
    Release(pointer);
    // Whatever the attack and the drag still had pending falls due in this time, with the board
    // gone.
    Skip(2);
    EXPECT_TRUE(BoardCard::GetAll().empty());
}

// One cell, {1, 2}, is mapped for both seats. Seat 0 keeps column and row in each case. For seat
// 1, FlipX mirrors the column, 1 to 3, and FlipY the row, 2 to 1, while the two player kinds
// change only the last number.
TEST(BoardSlot, MapsToTheViewersSlot) {
    using enum BoardSlotType;
    const struct {
        BoardSlotType type;
        Slot seat0, seat1;
    } cases[] = {{Fixed, {1, 2, 0}, {1, 2, 0}},
                 {PlayerSelf, {1, 2, 0}, {1, 2, 1}},
                 {PlayerOpponent, {1, 2, 1}, {1, 2, 0}},
                 {FlipX, {1, 2, 0}, {3, 2, 0}},
                 {FlipY, {1, 2, 0}, {1, 1, 0}}};
    for (const auto& each : cases) {
        EXPECT_EQ(BoardSlot::Map(each.type, {1, 2}, 0), each.seat0);
        EXPECT_EQ(BoardSlot::Map(each.type, {1, 2}, 1), each.seat1);
    }
}

// GetPlace takes the index and the number of cards. Even a lone card is shifted and tilted rather
// than put at the origin.
TEST(CardFan, SpreadsAroundTheOriginAndClosesRanks) {
    const CardFan::Place only = CardFan().GetPlace(0, 1);
    EXPECT_EQ(only.position, Vec2(-50, -2.5F));
    EXPECT_EQ(only.angle, 5);

    // From the seventh card on, the fan no longer widens: the first and last of ten lie where the
    // first and last of six would, and those between move closer together.
    const CardFan tight{.roomy_count = 6};
    EXPECT_EQ(tight.GetPlace(0, 10).position, tight.GetPlace(0, 6).position);
    EXPECT_EQ(tight.GetPlace(9, 10).position, tight.GetPlace(5, 6).position);
}

}  // namespace
}  // namespace Vyrmane::Client
