/*
 * Checks the interface around the board. Tests typically change the server's state, call Sync so
 * that the client learns of it, and read texts, scales and visibility off the widgets; input takes
 * the opposite way, from taps, keys and touches on the widgets back to the state. Touch and
 * Previewed work as a pair: one puts a finger on a widget, the other names the card that the
 * preview then shows. Much of the interface reacts with a delay, so the waits between cause and
 * check are part of what is tested.
 */
#include "../battle_fixture.h"
#include "battle/overlay/game_ui.h"
#include "battle/overlay/player_ui.h"
#include "core/state/game_action.h"
#include "tools/game_tool.h"

namespace Vyrmane::Testing {
namespace {

class Panels : public BattleFixture {
protected:
    void Touch(const Widget& widget) {
        const Vec2 point = PointOn(widget);
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
        Advance(0.4);
    }

    // An empty string stands for no preview. Visibility is asked first, so a title left in the
    // hidden panel does not count.
    std::string Previewed() { return IsShown("preview_panel") ? TextOf("preview_card/card_title") : ""; }
};

TEST_F(Panels, ShowHpManaAndWhoseTurnItIs) {
    Seat(0).hp = 13;
    Seat(0).mana = 3;
    Seat(0).mana_max = 10;
    Sync();
    EXPECT_EQ(TextOf("own_panel/pname"), "Player");
    EXPECT_EQ(TextOf("own_panel/hp_txt") + TextOf("own_panel/hp_max_txt"), "13/20");
    EXPECT_EQ(TextOf("own_panel/mana_txt") + TextOf("own_panel/mana_max_txt"), "3/10");
    EXPECT_TRUE(ShowsText("你的回合"));

    // Announced before the hp changes: the panel holds back these 3 and goes on showing 17 + 3 =
    // 20 until the delay is over.
    UI::PlayerUI::Get(/*opponent=*/true)->DelayDamage(3, 2);
    Seat(1).hp = 17;
    Sync();
    EXPECT_EQ(TextOf("opponent_panel/hp_txt"), "20");
    Skip(1);
    EXPECT_EQ(TextOf("opponent_panel/hp_txt"), "17");

    Tap("end_turn");
    // The button is shut at once, before the server has passed the turn on, so a second tap cannot
    // end another turn.
    EXPECT_FALSE(CanTap("end_turn"));
    ASSERT_TRUE(StepUntil([&] { return ServerState().current_player == 1; }));
    Advance(0.4);
    // Each default is the opposite of what is expected, so a missing flag fails the test instead
    // of passing it.
    EXPECT_FALSE(Get("own_panel").Get("acting", true));
    EXPECT_TRUE(Get("opponent_panel").Get("acting", false));
    EXPECT_EQ(TextOf("end_turn"), "对手回合");
}

TEST_F(Panels, TheTimerRunsDownBetweenStatesAndHidesWithoutALimit) {
    ServerState().turn_timer = 12.2F;
    Sync();
    EXPECT_EQ(TextOf("turn_timer"), "11");
    EXPECT_EQ(Get("timeout_animator").GetScale(), 1);
    // There is no Sync between the two readings: the client itself runs the clock down from 11 to
    // 10, and the pulse, absent at 11, has begun.
    Advance(0.6);
    EXPECT_EQ(TextOf("turn_timer"), "10");
    EXPECT_GT(Get("timeout_animator").GetScale(), 1);

    // So long a time is taken as no limit at all, and the timer is hidden.
    ServerState().turn_timer = 2000;
    Sync();
    EXPECT_FALSE(IsShown("turn_timer"));
}

TEST_F(Panels, TheHeroPowerIsCastFromTheOwnPanelOnly) {
    Seat(0).mana = Seat(1).mana = 5;
    Sync();
    const size_t hand = Seat(0).cards_hand.size();
    // Touching the opponent's hero only shows its card; the viewer's mana stays at 5.
    Tap("opponent_panel/hero");
    Advance(0.3);
    EXPECT_EQ(Seat(0).mana, 5);
    EXPECT_EQ(Previewed(), "封神榜");

    Tap("own_panel/hero");
    Advance(1.5);
    // The power costs 2, so 5 becomes 3, and it brings one card into the hand.
    EXPECT_EQ(Seat(0).mana, 3);
    EXPECT_EQ(Seat(0).cards_hand.size(), hand + 1);
    EXPECT_FALSE(Get("own_panel/power").Get("usable", true));

    Seat(0).hero->exhausted = false;
    Seat(0).hero->SetCooldown(*Seat(0).hero->GetAbility(AbilityTrigger::Activate), 2);
    Sync();
    Tap("own_panel/hero");
    Advance(0.3);
    EXPECT_TRUE(ShowsText("没有足够的能量"));
    Advance(2);
    EXPECT_FALSE(IsShown("WarningText"));
}

TEST_F(Panels, OnlyOwnSecretsCanBeReadAndTheyFollowThePile) {
    Put("tishen", 0, &Player::cards_secret);
    // Kept as a pointer to the card, since the pile is changed below and its positions shift.
    const Card* second = &ServerCard(Put("leizhen", 0, &Player::cards_secret));
    Put("kunxian", 1, &Player::cards_secret);
    Sync();
    Touch(Get("opponent_panel/secret"));
    EXPECT_EQ(Previewed(), "");
    Touch(Get("own_panel/secret"));
    EXPECT_EQ(Previewed(), CardData::Get("tishen")->title);

    // The first secret goes while its preview is open. The icon now stands for the second one, and
    // the preview must follow without a new touch.
    Seat(0).cards_secret.erase(Seat(0).cards_secret.begin());
    Sync();
    EXPECT_EQ(Previewed(), second->Data()->title);
    Touch(Get("own_panel/avatar"));
    EXPECT_EQ(Previewed(), "");
}

TEST_F(Panels, HistoryLinesTellWhatHappenedAndPreviewTheCard) {
    Card* archer = &ServerCard(PutOnBoard("houyi", Slot(1, 1, 0)));
    const Card* target = &ServerCard(PutOnBoard("erlang", Slot(1, 1, 1)));
    const AbilityData* shot = AbilityData::Get("houyi_shot");
    archer->AddStatus(StatusType::Armor, 1, 5);
    // Not part of the card's own data, so finding its text below shows that the preview describes
    // this very card, with what it has gained.
    archer->AddAbility(*AbilityData::Get("wuchang_hook"));
    Seat(0).AddHistory(GameAction::PlayCard, archer);
    Seat(0).AddHistory(GameAction::Move, archer);
    Seat(0).AddHistory(GameAction::Attack, archer, target);
    Seat(0).AddHistory(GameAction::AttackPlayer, archer, &Seat(1));
    Seat(0).AddHistory(GameAction::CastAbility, archer, shot, target);
    Seat(0).AddHistory(GameAction::CastAbility, archer, shot);
    Seat(0).AddHistory(GameAction::SecretTriggered, archer);
    // An entry of the other seat: it must not turn up among the seven lines of the viewer's own
    // history.
    Seat(1).AddHistory(GameAction::PlayCard, target);
    Sync();

    const std::string& other = target->Data()->title;
    const std::string deeds[] = {" 部署",
                                 " 移动",
                                 " 攻击了 " + other,
                                 " 攻击了玩家 " + Seat(1).username,
                                 " 对 " + other + " 释放了 射日",
                                 " 释放了 射日",
                                 " 被触发"};
    auto lines = Get("own_history").GetChildren();
    // Unused lines stay among the children but are inactive, so they are dropped before counting.
    std::erase_if(lines, [](const Widget* line) { return !line->IsActive(); });
    // The loop pairs each line with the deed of the same index, so unequal counts must stop the
    // test here.
    ASSERT_EQ(lines.size(), std::size(deeds));
    for (size_t i = 0; i < lines.size(); ++i) {
        Touch(*lines[i]);
        EXPECT_EQ(TextOf("panel_right/text2"), archer->Data()->title + deeds[i]);
    }
    EXPECT_TRUE(IsShown("panel_right"));
    EXPECT_EQ(Previewed(), archer->Data()->title);
    EXPECT_TRUE(ShowsText("勾魂"));
    EXPECT_TRUE(ShowsText("伤害减少3点"));

    // The last line touched is still open, so clearing the history must close its panel and the
    // preview as well.
    Seat(0).history_list.clear();
    Sync();
    EXPECT_FALSE(IsShown("own_history/history_line"));
    EXPECT_FALSE(IsShown("panel_right"));
    EXPECT_EQ(Previewed(), "");
}

// With a mouse a card is read by resting on it, longer on the board than in the hand; a finger reads it at
// once.
TEST_F(Panels, APreviewWaitsForTheKindOfPointer) {
    const std::string on_board = PutOnBoard("houyi", Slot(1, 1, 0));
    const std::string in_hand = Put("zhangxinlei");
    Sync();
    const Vec2 aside = Get("turn_count").GetScreenPosition();
    Service<DeviceTraits>().mobile = false;
    // Each delay is tried from both sides: for the board, nothing after 0.55 and the card after
    // 0.85; for the hand, nothing after 0.25 and the card after 0.55.
    for (const auto& [uid, delay] : {std::pair{on_board, 0.7}, {in_hand, 0.4}}) {
        // Leaving the previous card closes its preview, so the next wait starts afresh.
        MoveTo(aside);
        Advance(0.2);
        ASSERT_EQ(Previewed(), "");
        Hover(ViewOf(uid));
        Advance(delay - 0.15);
        EXPECT_EQ(Previewed(), "") << uid;
        Advance(0.3);
        EXPECT_EQ(Previewed(), ServerCard(uid).Data()->title) << uid;
    }

    // On a mobile device resting the pointer is not reading: even 1, well past both delays, shows
    // nothing.
    Service<DeviceTraits>().mobile = true;
    MoveTo(aside);
    Advance(0.2);
    Hover(ViewOf(on_board));
    Advance(1);
    EXPECT_EQ(Previewed(), "");
}

TEST_F(Panels, ATooltipOnTheBoardWaitsAndStaysSilentUnderTheInterface) {
    const Vec2 point = PointOn(Get("divide")) + Vec2(5, 0);
    MoveTo(point);
    // Still silent after 0.4, and shown by 0.8.
    Advance(0.4);
    EXPECT_FALSE(ShowsText("保护后排"));
    Advance(0.4);
    EXPECT_TRUE(ShowsText("保护后排"));

    // The pointer has not moved, but the menu now lies over the board, so the tooltip must go.
    PressKey(Key::Escape);
    Skip(1);
    EXPECT_FALSE(ShowsText("保护后排"));
}

TEST_F(Panels, ChatGoesByKeyboardOrByTouchAndFades) {
    PressKey(Key::Return);
    // The tag must come out as typed and not be taken for markup.
    Type("<b>你好");
    PressKey(Key::Return);
    Advance(4);
    EXPECT_EQ(TextOf("own_chat/msg_txt"), "<b>你好");
    EXPECT_FALSE(IsShown("chat_field"));
    EXPECT_FALSE(IsShown("opponent_chat/chat_bubble"));

    Tap("open_chat");
    // Blank text is not sent, so the bubble keeps the earlier message.
    Type("  ");
    Tap("send");
    Advance(0.2);
    EXPECT_EQ(TextOf("own_chat/msg_txt"), "<b>你好");
    Fill("chat_field", "道友请留步，此局胜负尚未可知！");
    Tap("send");
    Advance(3.5);
    EXPECT_TRUE(ShowsText("道友请留步"));
    // The bubble is still there 3.5 after sending and gone by 5.1.
    Advance(1.6);
    EXPECT_FALSE(IsShown("own_chat/chat_bubble"));
}

TEST(FormatNumber, GroupsThousands) {
    // The sign does not count as a digit: -100 gets no comma, and grouping starts at 1000.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-100, "-100"}, {-1234567, "-1,234,567"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(UI::GameUI::FormatNumber(value), text);
}

}  // namespace
}  // namespace Vyrmane::Testing
