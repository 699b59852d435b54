/*
 * Opens the battle overlay's prompts, answers or cancels them with taps, drags and the wheel, and
 * checks the result on the server's own state. For spells, PlaySpell drags a card onto a slot and
 * WaitFor holds until the panel is fully visible; abilities of cards on the board go through
 * CastAbility and then the same WaitFor. ExpectClosed ends both paths by checking the server's
 * selector and the panel together, since either could stay open without the other.
 */
#include <fmt/format.h>

#include "../battle_fixture.h"
#include "battle/overlay/game_ui.h"
#include "battle/prompts/card_selector.h"
#include "ui/card_ui.h"

namespace Vyrmane::Testing {
namespace {

using Client::GameClient;

class Prompts : public BattleFixture {
protected:
    // Restarts at 0 for each test, as gtest builds a new fixture every time; the test's name keeps
    // the shots of different tests apart.
    int shots = 0;

    // A gtest ASSERT returns only from the function it stands in, so a timeout skips the shot but
    // the calling test runs on.
    void WaitFor(const std::string& prompt) {
        ASSERT_TRUE(StepUntil([&] { return Get<UI::UIPanel>(prompt).IsFullyVisible(); }, 5)) << prompt;
        Shot(fmt::format("{}_{}_{}", testing::UnitTest::GetInstance()->current_test_info()->name(), ++shots,
                         prompt));
    }

    void PlaySpell(std::string_view id, const std::string& prompt) {
        const std::string uid = Put(id);
        Sync();
        DragTo(uid, Slot(1, 1, 0));
        WaitFor(prompt);
    }

    void ExpectClosed(const std::string& prompt) {
        Skip(1.2);
        EXPECT_EQ(ServerState().selector, SelectorType::None) << prompt;
        EXPECT_FALSE(IsShown(prompt));
    }
};

TEST_F(Prompts, EachCanBeCancelled) {
    const std::pair<const char*, std::string> spells[] = {
        {"tianji", "CardSelector"}, {"taijitu", "ChoiceSelector"}, {"zhenhuo", "CostSelector"}};
    // The three spells share one match, so a cancel that left the server's selector or the panel
    // behind would also spoil the next round.
    for (const auto& [id, prompt] : spells) {
        PlaySpell(id, prompt);
        EXPECT_FALSE(CanTap("end_turn"));
        Tap(prompt + "/cancel");
        ExpectClosed(prompt);
    }

    const Card* archer = &ServerCard(PutOnBoard("houyi", Slot(1, 1, 0)));
    const Card* victim = &ServerCard(PutOnBoard("erlang", Slot(1, 1, 1)));
    Sync();
    GameClient::Get()->CastAbility(archer, AbilityData::Get("houyi_shot"));
    WaitFor("SelectTargetUI");
    EXPECT_EQ(TextOf("SelectTargetUI/title"), "射日");
    EXPECT_TRUE(ShowsText("造成4点伤害"));
    Tap("SelectTargetUI/cancel");
    ExpectClosed("SelectTargetUI");
    // The prompt announced 4 damage, so a shot that went through in spite of the cancel would show
    // up here.
    EXPECT_EQ(victim->damage, 0);
}

TEST_F(Prompts, ATargetIsPickedOnTheBoard) {
    const std::string archer = PutOnBoard("houyi", Slot(1, 1, 0));
    const std::string victim = PutOnBoard("erlang", Slot(1, 1, 1));
    Sync();
    GameClient::Get()->CastAbility(&ServerCard(archer), AbilityData::Get("houyi_shot"));
    WaitFor("SelectTargetUI");
    Tap(ViewOf(victim));
    ExpectClosed("SelectTargetUI");
    EXPECT_GT(ServerCard(victim).damage, 0);
}

TEST_F(Prompts, APortraitAnswersATargetPromptAndNothingElse) {
    // No shipped ability lets the player aim at a seat.
    auto& shot = const_cast<AbilityData&>(*AbilityData::Get("houyi_shot"));
    // With the list empty, no target condition is left to refuse the opponent's seat.
    shot.conditions_target.clear();
    const Card* archer = &ServerCard(PutOnBoard("houyi", Slot(1, 1, 0)));
    Sync();
    const int hp = Seat(1).hp;
    // This tap comes before the cast and must do nothing. Only the later one, with the prompt
    // open, may cost hp, and exactly one shot's worth.
    Tap("opponent_panel/avatar");
    GameClient::Get()->CastAbility(archer, &shot);
    WaitFor("SelectTargetUI");
    EXPECT_EQ(Seat(1).hp, hp);

    Tap("opponent_panel/avatar");
    ExpectClosed("SelectTargetUI");
    EXPECT_EQ(Seat(1).hp, hp - shot.value);
}

TEST_F(Prompts, ThePickerGivesTheCardInTheMiddleEvenAfterANewState) {
    PlaySpell("tianji", "CardSelector");
    const Card* second =
        AbilityData::Get("tianji_cast")
            ->GetCardTargets(ServerState(), *ServerState().GetCard(ServerState().selector_caster_uid))
            .at(1);
    EXPECT_TRUE(UI::GameUI::IsUIOpened());
    // From the last child, one step back with prev must bring the second target to the middle, and
    // the Sync that follows must not move it.
    TapAt(Get("CardSelector/content").GetChildren().back()->GetScreenPosition());
    Tap("CardSelector/prev");
    Sync();
    Tap("CardSelector/select");
    ExpectClosed("CardSelector");
    EXPECT_TRUE(Seat(0).GetHandCard(second->uid));
}

TEST_F(Prompts, AChoiceIsTakenByItsButton) {
    // An empty place in the list has no button, but counts in the answer.
    const AbilityData* ability = CardData::Get("taijitu")->GetAbility(AbilityTrigger::OnPlay);
    auto& options = const_cast<AbilityData*>(ability)->chain_abilities;
    // The null moves each real option one place back: what was 0 is now 1. An answer counted over
    // the buttons alone would name the wrong entry.
    options.insert(options.begin(), nullptr);
    Seat(0).mana_max = 7;
    PlaySpell("taijitu", "ChoiceSelector");
    EXPECT_TRUE(ShowsText("抽2张牌。"));
    TapText("阳");
    ExpectClosed("ChoiceSelector");
    EXPECT_EQ(Seat(0).mana_max, 8);
}

TEST_F(Prompts, TheCostStopsAtThePlayersMana) {
    Seat(0).mana = 2;
    PlaySpell("zhenhuo", "CostSelector");
    // Three taps ask for more than 2 mana can pay, so the number has to stop at 2 and the payment
    // leaves 0.
    for (int tap = 0; tap < 3; ++tap)
        Tap("CostSelector/right");
    Tap("CostSelector/ok");
    ExpectClosed("CostSelector");
    EXPECT_EQ(Seat(0).mana, 0);
}

TEST_F(Prompts, APileIsBrowsedByDragAndWheelAndOnlyInTheOwnTurn) {
    const CardList& deck = GameClient::Get()->GetGameData()->shared_deck;
    const std::string total = " / " + std::to_string(deck.size());
    UI::CardSelector::Get()->Show(deck, "牌库");
    WaitFor("CardSelector");
    EXPECT_FALSE(IsShown("CardSelector/select"));

    const Vec2 middle = Get("CardSelector/content").GetScreenPosition();
    Drag(middle, middle + Vec2(400, 0));
    EXPECT_EQ(TextOf("CardSelector/counter"), "1" + total);
    // Dragging right at the first card stays at 1; 820 to the left moves on by four cards, from 1
    // to 5, and two wheel notches then make it 7.
    Drag(middle, middle - Vec2(820, 0));
    EXPECT_EQ(TextOf("CardSelector/counter"), "5" + total);
    Wheel(middle, -2);
    Skip(2);
    EXPECT_EQ(TextOf("CardSelector/counter"), "7" + total);
    const auto faces = UI::CardSelector::Get()->FindAll<UI::CardUI>("content");
    EXPECT_FALSE(faces.back()->GetCard()) << "out of sight";
    // The cast comes before the minus because size() is unsigned, and negating it directly would
    // wrap to a huge positive number.
    Wheel(middle, -static_cast<int>(faces.size()));
    Advance(3);
    EXPECT_TRUE(faces.back()->GetCard());
    TapAt(middle, MouseButton::Right);
    EXPECT_FALSE(UI::GameUI::IsUIOpened());

    UI::CardSelector::Get()->Show(CardList{}, "弃牌堆");
    Advance(0.3);
    EXPECT_TRUE(ShowsText("没有卡牌"));
    // Ending the turn has to close the browser without a tap, even when the pile it shows is
    // empty.
    GameClient::Get()->EndTurn();
    EXPECT_TRUE(StepUntil([&] { return !UI::GameUI::IsUIOpened(); }, 1));
}

}  // namespace
}  // namespace Vyrmane::Testing
