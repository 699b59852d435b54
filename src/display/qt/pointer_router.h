#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "display/widget.h"

class QTouchEvent;

namespace Vyrmane {

/// Holds the window's input back until the next frame, then shows it to `Input` and to widgets' `Pointer()`.
/// Qt gets the same events at once, for what it handles itself: scrolling and text editing.
class PointerRouter final : public QObject {
public:
    struct ButtonState {
        bool held = false;
        bool changed = false;  ///< In this frame.
        Handle<Widget> target;
        bool scrolled = false;
    };

    struct Frame {
        Vec2 position{-1};
        bool moved = false;
        float scroll = 0;
        std::array<ButtonState, 2> buttons;
        std::vector<Key> keys;
    };

    void Record(const QEvent& event);
    void BeginFrame();
    const Frame& GetFrame() const { return frame; }

    /// Makes Qt end a press at this item, so that what lies under it does not get it too.
    void Claim(QQuickItem& item);

private:
    struct Step {
        enum Kind { Move, Press, Release, Leave };

        Kind kind = Move;
        QPointF position;
        MouseButton button = MouseButton::Left;
        /// What a press or a release hit as it happened: by the next frame, Qt may have closed a list there.
        QPointer<QQuickItem> hit;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    void Queue(Step::Kind kind, QPointF position = {}, MouseButton button = MouseButton::Left);
    void RecordTouch(const QTouchEvent& event);
    /// Gives the topmost item under the pointer, or null.
    const QQuickItem* Latch();
    void UpdateHover(const std::vector<Handle<Widget>>& under);
    void Route(MouseButton button, Widget* top);

    std::deque<Step> steps;
    std::vector<Key> keys;
    float scroll = 0;
    std::optional<int> finger;

    Frame frame;
    bool inside = false;
    std::vector<Handle<Widget>> hovered;
};

}  // namespace Vyrmane
