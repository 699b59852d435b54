/*
 * Feeds mouse, touch, wheel and key input to small QML scenes and checks what the widgets and the
 * input queries make of it. A test loads its scene first, then subscribes to named widgets, then
 * plays the input. Subscribers append to `heard` in the order of the calls or count in `clicks`,
 * so both a missing and a repeated event show up.
 */
#include <gtest/gtest.h>

#include "support/display/test_display.h"

namespace Vyrmane {
namespace {

class Pointing : public ::testing::Test, public Testing::TestDisplay {
protected:
    void Record(const std::string& name) {
        PointerEvents& pointer = Get(name).Pointer();
        const auto note = [this, name](const char* what) {
            // Name and text are captured by copy because the event fires long after Record has
            // returned.
            return [=, this] { heard.push_back(name + what); };
        };
        pointer.onEnter.Add(this, note(" enter"));
        pointer.onExit.Add(this, note(" exit"));
        pointer.onDown.Add(this, note(" down"));
        pointer.onUp.Add(this, note(" up"));
        pointer.onClick.Add(this, note(" click"));
    }

    void CountClicks(std::string_view name) {
        Get<Button>(name).onClick.Add(this, [this] { ++clicks; });
    }

    std::vector<std::string> heard;
    int clicks = 0;
};

TEST_F(Pointing, APressBelongsToTheTopWidgetUntilItIsReleased) {
    LoadQml(R"(Node { objectName: "top"; z: 1; width: 200; height: 200 }
               Node { objectName: "under"; width: 600; height: 200 })");
    Record("top");
    Record("under");
    Tap("top");
    // Screen y runs upward, so 1000 lies near the top edge, where both widgets are. The press
    // starts on "top" and is let go over "under": "top" still gets the up but no click, and
    // "under" gets only the enter.
    Press({100, 1000});
    MoveTo({500, 1000});
    Release({500, 1000});
    EXPECT_EQ(heard, (std::vector<std::string>{"top enter", "top down", "top up", "top click", "top down",
                                               "top exit", "under enter", "top up"}));
}

TEST_F(Pointing, AClickFasterThanAFrameIsSeenAsADownAndThenAnUp) {
    LoadQml("");
    // Press and release both arrive before the next frame. They are spread over two frames, so
    // code that polls once a frame misses neither.
    ClickBetweenFrames({300, 400});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::GetMousePosition(), Vec2(300, 400));
    EXPECT_EQ(Input::GetTouch()->phase, TouchPhase::Began);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetTouch());
}

TEST_F(Pointing, KeysAndTheWheelLastOneFrame) {
    LoadQml("");
    PressKey(Key::Escape);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Wheel({10, 10}, -2);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::GetScrollDelta(), -2);
    Step();
    EXPECT_EQ(Input::GetScrollDelta(), 0);
}

TEST_F(Pointing, AFingerClicksOnceAndLeavesNoHover) {
    LoadQml(R"(Button { objectName: "ok" })");
    CountClicks("ok");
    const Vec2 point = PointOn(Get("ok"));
    Finger(TouchPhase::Began, point);
    EXPECT_TRUE(Get("ok").Get("pressed", false));
    Finger(TouchPhase::Ended, point);
    // The extra frames give a second click from the same touch time to show itself.
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Get("ok").Get("hovered", true));
}

TEST_F(Pointing, HiddenDisabledAndCoveredButtonsCannotBeClicked) {
    LoadQml(R"(Button { objectName: "ok" } Frame { objectName: "cover" })");
    CountClicks("ok");
    Button& ok = Get<Button>("ok");
    const auto expect_dead = [&] {
        // Tap refuses a button that it cannot reach, so the same spot is also pressed blindly to
        // show that the button itself stays silent.
        EXPECT_THROW(Tap(ok), std::runtime_error);
        TapAt(ok.GetScreenPosition());
        EXPECT_EQ(clicks, 0);
    };
    expect_dead();
    Get("cover").SetActive(false);
    ok.SetInteractable(false);
    expect_dead();
    ok.SetInteractable(true);
    ok.SetActive(false);
    expect_dead();
    ok.SetActive(true);
    // The right button reaches the widget but does not count, so the total after the left tap is
    // 1.
    Tap(ok, MouseButton::Right);
    Tap(ok);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointing, DraggingAListScrollsItWithoutClickingItsRow) {
    LoadQml(R"(ScrollList { objectName: "list"; width: 600; height: 500
                   ListRow { objectName: "first"; height: 400 }
                   ListRow { height: 2000 }
                   ListRow { objectName: "last" } })");
    CountClicks("first");
    CountClicks("last");
    auto& list = Get<ScrollView>("list");
    Drag({300, 750}, {300, 950});
    EXPECT_LT(list.GetVerticalPosition(), 1);
    EXPECT_EQ(clicks, 0);

    // Back at the top the position is 1 again, so the next drop below 1 is the wheel's doing and
    // not left over from the drag.
    list.ScrollToTop();
    Wheel({300, 750}, -1);
    EXPECT_LT(list.GetVerticalPosition(), 1);
    Tap("last");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointing, HitQueriesKnowLayers) {
    LoadQml(R"(World { Clickable { width: 900; height: 1080 } }
               Frame { objectName: "hud"; width: 300; height: 300 }
               Layer { Frame { x: 400; width: 300; height: 300 } })");
    const auto at = [&](Vec2 point) {
        MoveTo(point);
        return std::tuple(Hits::IsOverUI(), Hits::IsOverLayer("UI"), Hits::IsOver(Get("hud")));
    };
    // The first point meets only the clickable in the world, which is not UI. The second lies on
    // the hud, which is UI but outside the "UI" layer. The third lies on the frame inside Layer,
    // which spans x 400 to 700.
    EXPECT_EQ(at({100, 100}), std::tuple(false, false, false));
    EXPECT_EQ(at({100, 900}), std::tuple(true, false, true));
    EXPECT_EQ(at({500, 900}), std::tuple(true, true, false));
}

TEST_F(Pointing, AFieldTakesKeysAndInputMethodText) {
    LoadQml(R"(InputField { objectName: "name"; maximumLength: 6 }
               InputField { objectName: "count"; y: 200; numeric: true })");
    auto& name = Get<InputField>("name");
    name.onValueChanged.Add(this, [this](const std::string& text) { heard.push_back(text); });
    name.onSubmit.Add(this, [this](const std::string& text) { heard.push_back("sent " + text); });
    // The text has 7 characters and the field takes 6, so the final "1" is lost. The limit counts
    // characters, as the Chinese ones take several bytes each.
    Fill("name", "哪吒 No.1");
    PressKey(Key::Return);
    EXPECT_EQ(heard, (std::vector<std::string>{"哪吒 No.", "sent 哪吒 No."}));

    Fill("count", "1a2");
    EXPECT_EQ(TextOf("count"), "12");
    name.Focus();
    EXPECT_TRUE(name.IsFocused());
    name.SetActive(false);
    Type("x");
    EXPECT_FALSE(name.IsFocused());
}

TEST_F(Pointing, TogglesSlidersAndDropdownsReportEachChangeOnce) {
    LoadQml(R"(Checkbox { objectName: "box" }
               Slider { objectName: "slider"; y: 100; to: 10; wholeNumbers: true }
               Dropdown { objectName: "menu"; y: 200; options: ["甲", "乙", "丙"] }
               Button { objectName: "behind"; y: 280; width: 400; height: 400 })");
    const auto note = [this](auto value) { heard.push_back(fmt::format("{}", value)); };
    Get<Checkbox>("box").onValueChanged.Add(this, note);
    Get<Slider>("slider").onValueChanged.Add(this, note);
    Get<Dropdown>("menu").onValueChanged.Add(this, note);
    CountClicks("behind");

    Tap("box");
    Tap("slider");
    // The tap in the middle gave 5 of 10, and 99 is held to the maximum of 10. Setting the menu to
    // the value it already has reports nothing, nor does a change made with Notify::No.
    Get<Slider>("slider").SetValue(99);
    Choose("menu", 2);
    Get<Dropdown>("menu").SetValue(2);
    Get<Dropdown>("menu").SetValue(1, Notify::No);
    Tap("menu");
    // This point is on the open menu's first option and also over the button behind it. The menu
    // must take the click, which reports "0" and leaves `clicks` at 0.
    ClickBetweenFrames({200, 755});
    Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "5", "10", "2", "0"}));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Vyrmane
