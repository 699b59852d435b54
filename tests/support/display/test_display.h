#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/display.h"
#include "display/view.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {

/// An app with a window of 1920 x 1080 that needs no display, worked through the real input path. The test
/// fails on any warning from Qt or QML and on any picture that cannot be read.
///
/// A `path` is a node's name, or names down the tree such as "PackZoomPanel/buy"; a behaviour's class name
/// also names its node. Of several matches, the first active one counts. What cannot be done throws.
class TestDisplay : public TestApp {
public:
    TestDisplay();
    ~TestDisplay();

    /// Ends the app and starts another, with its window, on the same data folder.
    void Restart();

    /// Loads a scene and runs its first frame.
    void Load(const std::string& scene);
    /// Loads a scene of these children; QtQuick and Kit are imported.
    void LoadQml(std::string_view children);

    template <class T = Widget>
    T& Get(std::string_view path) {
        T* found = Locate(path).Find<T>();
        if (!found)
            Refuse(path, "is of another kind");
        return *found;
    }

    /// Whether it exists, is active and is not faded out.
    bool IsShown(std::string_view path);
    /// The text of a label, button or field.
    std::string TextOf(std::string_view path) { return Get(path).Get("text", ""); }
    /// Whether a shown label holds this text, or more.
    bool ShowsText(std::string_view text);

    /// Whether it is shown and interactable, and nothing covers it.
    bool CanTap(const Widget& widget);
    bool CanTap(std::string_view path) { return IsShown(path) && CanTap(Get(path)); }

    /// These wait out a fade and scroll lists as a player would, then tap a part that nothing covers.
    void Tap(const Widget& widget, MouseButton button = MouseButton::Left);
    void Tap(std::string_view path, MouseButton button = MouseButton::Left);
    void TapText(std::string_view text);
    void Hover(const Widget& widget) { MoveTo(PointOn(widget)); }
    void Drag(const Widget& from, Vec2 to_screen) { Drag(PointOn(from), to_screen); }
    void Drag(const Widget& from, const Widget& to) { Drag(from, to.GetScreenPosition()); }

    /// Opens a dropdown and taps an option.
    void Choose(std::string_view path, int index);
    /// Taps a field and replaces its text.
    void Fill(std::string_view path, std::string_view text);

    /// Raw input at screen points; each runs a frame.
    void MoveTo(Vec2 screen);
    void Press(Vec2 screen, MouseButton button = MouseButton::Left);
    void Release(Vec2 screen, MouseButton button = MouseButton::Left);
    void TapAt(Vec2 screen, MouseButton button = MouseButton::Left);
    void Drag(Vec2 from, Vec2 to);
    void Finger(TouchPhase phase, Vec2 screen, int finger = 0);
    void Wheel(Vec2 screen, int notches);
    void PressKey(Key key);
    /// ASCII goes in as key presses, anything else through the input method.
    void Type(std::string_view text);
    /// Empties the field that has the keyboard; runs no frame.
    void ClearField();

    /// A press and a release that both arrive before the next frame; runs none.
    void ClickBetweenFrames(Vec2 screen);

    /// Something shown and enabled that takes the pointer. It may be covered. Good for this frame only.
    struct Control {
        std::string name;  ///< The last names of its path; the rows of a list share theirs.
        bool is_field = false;
        const QQuickItem* item = nullptr;
    };
    std::vector<Control> ListControls();
    /// The screen point at that share of the control's width and height, if a tap there reaches it.
    std::optional<Vec2> TryPoint(const Control& control, Vec2 share);

    /// A screen point at which a tap reaches the widget.
    Vec2 PointOn(const Widget& widget);

    void Resize(int width, int height);

    /// The colour of a pixel of the window.
    Color ColorAt(Vec2 screen);
    /// Writes a PNG. Particles and shaders show only with VYRMANE_TEST_WINDOW=1, which opens a real window.
    void Screenshot(const std::string& file);

    /// Gives the warnings that would fail the test, and forgives them.
    std::string TakeDisplayProblems();

private:
    void OpenWindow();
    SceneObject* Search(std::string_view path);
    SceneObject& Locate(std::string_view path);
    Vec2 Reach(const std::function<QQuickItem*()>& find, std::string_view what);
    [[noreturn]] static void Refuse(std::string_view what, std::string_view why);

    LogCapture display_log;
    int inline_scenes = 0;
    std::map<int, Vec2> fingers_down;
};

}  // namespace Vyrmane::Testing
