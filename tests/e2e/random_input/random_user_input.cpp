// Pointer, fingers and keys.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "display/screen.h"
#include "random_user.h"

namespace Vyrmane::Testing {
namespace {

// The first and fourth entries repeat kUser and kPassword, so blind typing can still supply the
// right name and password. The rest are there to be awkward: 2147483647 is the largest 32-bit
// signed number, the number after it does not fit in 64 bits, and others hold path steps, format
// marks, markup, joined emoji, a right-to-left override or line breaks.
const std::string kTexts[] = {
    "alice",
    "bob",
    "carol",
    "open-sesame",
    "alice@example.com",
    "哪吒",
    "山海封神，卡牌对决",
    "龙",
    "1",
    "3",
    "0",
    "-1",
    "2147483647",
    "99999999999999999999",
    " ",
    "..",
    "../../x",
    "a/b?c#d%00",
    "{}{0}%s%n",
    "\"'\\",
    "<b>粗</b><img src=\"x.png\">",
    "🀄👩‍👩‍👧",
    "\u202Eabc\u0301\uFEFF",
    "甲\n乙\t",
    std::string(300, 'W'),
};

/// Left alone more often than not, as each ends a stay that took many moves to reach.
bool IsWayOut(std::string_view name) {
    // A match anywhere in the name counts, so one entry can cover a family of controls. "/back"
    // catches a panel's own back button but not "menu_back".
    constexpr std::string_view kWays[] = {"quit",  "logout",    "restart", "backdrop", "close",
                                          "/back", "open_menu", "solo_",   "LevelUI",  "MainMenu/"};
    return std::ranges::any_of(kWays, [&](std::string_view way) { return name.find(way) != name.npos; });
}

}  // namespace

Vec2 RandomUser::AnyPoint() {
    // The margin of one percent keeps the point off the edges: on a window 1000 wide, x lies
    // between 10 and 990.
    return Screen::GetSize() * Vec2{random.RangeFloat(0.01, 0.99), random.RangeFloat(0.01, 0.99)};
}

/// Each name has one chance however many rows bear it, and a smaller one each time that it was picked.
RandomUser::Target RandomUser::PickTarget() {
    constexpr int kTriesForEachName = 6;
    constexpr double kWayOutReluctance = 8;
    // The map is sorted by name, so random numbers are drawn in name order rather than in the
    // order in which controls are listed.
    std::map<std::string, std::vector<TestDisplay::Control>> by_name;
    for (const TestDisplay::Control& control : game.ListControls())
        by_name[control.name].push_back(control);

    std::multimap<double, std::string> in_turn;
    for (const auto& [name, controls] : by_name) {
        // The rank below is an exponential draw scaled by this number, and the lowest rank goes
        // first, so the chance of leading is proportional to 1 / reluctance. A name picked three
        // times has sqrt(4) = 2 and leads half as often as a new one; a way out picked three times
        // has 16.
        const double reluctance =
            std::sqrt(1 + times_picked[name]) * (IsWayOut(name) ? kWayOutReluctance : 1);
        in_turn.emplace(-std::log1p(-random.NextDouble()) * reluctance, name);
    }
    // The later names are fallbacks, for when no row tried for an earlier one yields a point.
    for (const auto& [rank, name] : in_turn) {
        const auto& controls = by_name[name];
        // Rows are drawn with repetition: a name with 40 rows gets six tries, and one with two
        // rows may try the same row twice.
        for (int tries = std::min<int>(controls.size(), kTriesForEachName); tries > 0; --tries) {
            const TestDisplay::Control& control = random.Pick(controls);
            if (const auto point =
                    game.TryPoint(control, {random.RangeFloat(0.1, 0.9), random.RangeFloat(0.1, 0.9)})) {
                // Counted only once a point is found, so a control that can't be reached keeps its
                // chance for later.
                ++times_picked[name];
                return {name, *point, control.is_field};
            }
        }
    }
    return {"nothing", AnyPoint()};
}

void RandomUser::Tap() {
    const Target target = PickTarget();
    Note("tap " + target.name);
    game.TapAt(target.point, OneIn(15) ? MouseButton::Right : MouseButton::Left);
    if (target.is_field)
        Type();
    else if (OneIn(8))
        game.TapAt(target.point);
}

void RandomUser::TapAnywhere() {
    Note("tap anywhere");
    game.TapAt(AnyPoint());
}

void RandomUser::TapTwoInOneFrame() {
    const Target first = PickTarget();
    const Target second = PickTarget();
    Note(fmt::format("tap {} and {} at once", first.name, second.name));
    // Both points were chosen before the first click, so the second click goes where its target
    // stood even if the first one moved or closed it.
    game.ClickBetweenFrames(first.point);
    game.ClickBetweenFrames(second.point);
    game.Step(4);
}

void RandomUser::Drag() {
    const Target from = PickTarget();
    Note("drag " + from.name);
    DragFrom(from.point, OneIn(2) ? AnyPoint() : PickTarget().point);
}

/// The game may move on, or change its scene, while something is held.
void RandomUser::DragFrom(Vec2 from, Vec2 to) {
    game.Press(from);
    game.MoveTo(Lerp(from, to, 0.5F));
    game.MoveTo(to);
    // An interruption is a move of its own and prints its own note between the press and the
    // release.
    if (OneIn(8)) {
        constexpr std::array kInterruptions{&RandomUser::Wait, &RandomUser::JumpClock, &RandomUser::PressKey};
        (this->*random.Pick(kInterruptions))();
    } else if (OneIn(20)) {
        game.TapAt(to, MouseButton::Right);
    }
    // Each branch comes back here, so the next move does not start with the button still held.
    game.Release(to);
}

void RandomUser::TouchWithTwoFingers() {
    const std::array targets{PickTarget(), PickTarget()};
    Note(fmt::format("touch {} and {}", targets[0].name, targets[1].name));
    game.Finger(TouchPhase::Began, targets[0].point, 0);
    game.Finger(TouchPhase::Began, targets[1].point, 1);
    // Either finger may lift first: 1 gives the order 1, 0. Both may also rest on the same
    // control, as the two picks are independent.
    const int first_up = random.Range(0, 2);
    for (const int finger : {first_up, 1 - first_up}) {
        const Vec2 end = OneIn(2) ? AnyPoint() : targets[finger].point;
        game.Finger(TouchPhase::Moved, end, finger);
        game.Finger(TouchPhase::Ended, end, finger);
    }
}

void RandomUser::Hover() {
    const Target target = PickTarget();
    Note("hover " + target.name);
    game.MoveTo(target.point);
    Wait();
}

void RandomUser::TurnWheel() {
    const Target target = PickTarget();
    Note("wheel over " + target.name);
    game.Wheel(target.point, random.Range(-12, 8));
}

void RandomUser::PressKey() {
    constexpr std::array kKeys{Key::Return, Key::Escape, Key::Tab};
    const Key key = random.Pick(kKeys);
    Note(fmt::format("key {}", static_cast<int>(key)));
    game.PressKey(key);
}

void RandomUser::Type() {
    // Any other text would be looked up as a host, beyond this machine.
    const std::string text = game.IsShown("join_ip") ? "127.0.0.1" : random.Pick(kTexts);
    // The precision cuts the text for the printout only; the one of 300 letters is still typed
    // whole.
    Note(fmt::format("type {:.30}", text));
    // An address must stand alone in its field, so that one is cleared without exception.
    // Elsewhere one text in three is added to what is already there.
    if (game.IsShown("join_ip") || !OneIn(3))
        game.ClearField();
    game.Type(text);
    if (OneIn(4))
        game.PressKey(Key::Return);
}

}  // namespace Vyrmane::Testing
