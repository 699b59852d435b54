// The input that TestDisplay sends, by the road that a window system's takes.

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

#include "display/qt/convert.h"
#include "display/qt/stage.h"
#include "support/display/test_display.h"

namespace Vyrmane::Testing {
namespace {

// Ten moves, a frame each: a drag from x = 0 to x = 100 passes 10, 20 and so on up to 100, so the
// pointer is already at its goal when the button is released.
constexpr int kDragFrames = 10;
/// Only stamps the events, from which lists work out the speed of a drag.
constexpr int kEventGapMs = 20;

QQuickWindow* Window() {
    return &Stage::Get().GetWindow();
}

// The largest pixel is one less than the size: in a window 1920 wide, x = 1920 becomes 1919. A
// point that comes out as (0, 0) is sent as (1, 1), since the null point would land in the centre.
QPoint InWindow(Vec2 screen) {
    // QTest reads the null point as the window's centre, and warns of a point beyond the window.
    const QPoint point = Stage::Get().FromScreen(screen).toPoint();
    const QPoint inside(std::min(point.x(), Window()->width() - 1),
                        std::min(point.y(), Window()->height() - 1));
    return inside.isNull() ? QPoint(1, 1) : inside;
}

Qt::MouseButton ToQt(MouseButton button) {
    return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

}  // namespace

void TestDisplay::MoveTo(Vec2 screen) {
    QTest::mouseMove(Window(), InWindow(screen), kEventGapMs);
    Step();
}

void TestDisplay::Press(Vec2 screen, MouseButton button) {
    QTest::mousePress(Window(), ToQt(button), {}, InWindow(screen), kEventGapMs);
    Step();
}

void TestDisplay::Release(Vec2 screen, MouseButton button) {
    QTest::mouseRelease(Window(), ToQt(button), {}, InWindow(screen), kEventGapMs);
    Step();
}

void TestDisplay::TapAt(Vec2 screen, MouseButton button) {
    MoveTo(screen);
    Press(screen, button);
    Release(screen, button);
}

void TestDisplay::ClickBetweenFrames(Vec2 screen) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(screen), kEventGapMs);
}

void TestDisplay::Drag(Vec2 from, Vec2 to) {
    MoveTo(from);
    Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release(to);
}

void TestDisplay::Finger(TouchPhase phase, Vec2 screen, int finger) {
    // Shared by all calls. The QPointer turns null if the device is destroyed, and the next call
    // then makes another.
    static QPointer<QPointingDevice> device;
    if (!device)
        device = QTest::createTouchDevice();
    // Committed by hand below, so that all the fingers travel in one event, and before the step,
    // so that the frame sees it.
    auto touch = QTest::touchEvent(Window(), device, /*autoCommit=*/false);
    // An event lists every finger that is down.
    fingers_down.erase(finger);
    // The acting finger was taken out above, so it is not listed twice. The others are repeated as
    // moves at their last points. With finger 0 held and finger 1 beginning, the event has a move
    // for 0 and a press for 1.
    for (const auto& [other, point] : fingers_down)
        touch.move(other, InWindow(point));
    // A finger that ended stays out of the map, or later events would go on listing it as down.
    if (phase != TouchPhase::Ended)
        fingers_down[finger] = screen;
    if (phase == TouchPhase::Began)
        touch.press(finger, InWindow(screen));
    else if (phase == TouchPhase::Ended)
        touch.release(finger, InWindow(screen));
    else
        touch.move(finger, InWindow(screen));
    touch.commit();
    Step();
}

// The pointer is moved there first, with a frame of its own. A step is 120 units of angle, so -2
// notches send -240.
void TestDisplay::Wheel(Vec2 screen, int notches) {
    MoveTo(screen);
    const QPoint point = InWindow(screen);
    QWheelEvent wheel(point, Window()->mapToGlobal(point), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                      /*inverted=*/false);
    QCoreApplication::sendEvent(Window(), &wheel);
    Step();
}

void TestDisplay::PressKey(Key key) {
    QTest::keyClick(Window(), key == Key::Return ? Qt::Key_Return
                              : key == Key::Tab  ? Qt::Key_Tab
                                                 : Qt::Key_Escape);
    Step();
}

void TestDisplay::Type(std::string_view text) {
    // Goes by whole code points, so a character that takes two UTF-16 units is still committed in
    // one piece.
    for (const char32_t character : Vyrmane::ToQt(text).toStdU32String()) {
        if (character >= ' ' && character <= '~') {
            QTest::keyClick(Window(), static_cast<char>(character));
        } else if (QObject* editor = Window()->focusObject()) {
            // A composition comes before the commit, as from a real input method, so the field
            // passes through its composing state too. If nothing has the focus, the character is
            // dropped.
            QInputMethodEvent compose("pinyin", {});
            QCoreApplication::sendEvent(editor, &compose);
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(editor, &commit);
        }
    }
    Step();
}

void TestDisplay::ClearField() {
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_Backspace);
}

void TestDisplay::Fill(std::string_view path, std::string_view text) {
    Tap(path);
    // Key presses go to whatever has the focus in the window, so without this check the text could
    // end up in another field.
    if (!Get<InputField>(path).IsFocused())
        Refuse(path, "did not take the keyboard");
    ClearField();
    Type(text);
}

}  // namespace Vyrmane::Testing
