/*
 * Turns the window's events into one state per frame and into pointer events on widgets. `Record`
 * queues mouse and touch steps as they arrive and adds up keys and wheel turns. Once a frame,
 * `BeginFrame` lets `Latch` play the queue up to the next button change, then updates the hover
 * and routes both buttons to the widget that was pressed. Steps after that change stay queued, so
 * a quick press and release are spread over two frames.
 */
#include "display/qt/pointer_router.h"

#include "display/qt/hit_test.h"
#include "display/qt/stage.h"

namespace Vyrmane {
namespace {

// Return and the keypad's Enter count as one key, as do Escape and the Back key. Other keys give
// nothing and are not recorded.
std::optional<Key> KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Return;
        case Qt::Key_Escape:
        case Qt::Key_Back:
            return Key::Escape;
        case Qt::Key_Tab:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

/// The listening widgets at and above an item, nearest first.
std::vector<Handle<Widget>> ListenersOf(const QQuickItem* item) {
    std::vector<Handle<Widget>> listeners;
    for (; item; item = item->parentItem()) {
        if (Widget* widget = Widget::Of(item); widget && widget->GetListeners())
            listeners.emplace_back(widget);
    }
    return listeners;
}

// The walk starts above the widget, so a list is not blocked by its own dragging, only by that of
// a list around it. The class is matched by name because Qt keeps its header private.
bool IsBeingScrolled(const Widget& widget) {
    for (const QQuickItem* item = widget.GetItem().parentItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable") && item->property("dragging").toBool())
            return true;
    }
    return false;
}

QQuickItem* TopItemAt(QPointF point) {
    const auto hits = ItemsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

// Compares first, because `Route` calls this in each frame of a press and the value seldom
// changes.
void ShowState(Widget& widget, const char* name, bool value) {
    if (widget.Get(name, value) != value)
        widget.Set(name, value);
}

}  // namespace

// An item that already accepts a button is left to handle its own presses, except for a text item,
// which is claimed all the same.
void PointerRouter::Claim(QQuickItem& item) {
    if (item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText"))
        return;
    item.setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    item.installEventFilter(this);
}

// Runs for claimed items. Accepting the press stops Qt from offering it to items below, and
// returning true keeps the item's own handler from ignoring it again.
bool PointerRouter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    event->accept();
    return true;
}

void PointerRouter::Queue(Step::Kind kind, QPointF position, MouseButton button) {
    const bool aimed = kind == Step::Press || kind == Step::Release;
    steps.push_back({kind, position, button, aimed ? TopItemAt(position) : nullptr});
}

void PointerRouter::Record(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            // Qt also makes mouse events out of touches. `RecordTouch` queues the touch itself, so
            // these would count it twice.
            if (mouse.deviceType() == QInputDevice::DeviceType::TouchScreen)
                break;
            // A plain move carries no button and a middle click does not count, so both are queued
            // as moves, whatever `change` says.
            const bool counts = mouse.button() == Qt::LeftButton || mouse.button() == Qt::RightButton;
            const auto change = event.type() == QEvent::MouseButtonPress ? Step::Press : Step::Release;
            Queue(counts ? change : Step::Move, mouse.position(),
                  mouse.button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            RecordTouch(static_cast<const QTouchEvent&>(event));
            break;
        case QEvent::Leave:
            Queue(Step::Leave);
            break;
        case QEvent::Wheel:
            // Turns within a frame add up, fractions included: angles of 120 and 60 give 1.5
            // steps.
            scroll += static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) /
                      static_cast<int>(QWheelEvent::DefaultDeltasPerStep);
            break;
        case QEvent::KeyPress: {
            const auto& press = static_cast<const QKeyEvent&>(event);
            if (const auto key = KeyOf(press); key && !press.isAutoRepeat())
                keys.push_back(*key);
            break;
        }
        default:
            break;
    }
}

void PointerRouter::RecordTouch(const QTouchEvent& event) {
    // The release ends its own frame in `Latch`, so the leave is played in the next one. The
    // widget thus gets its click while still hovered, and the hover ends afterwards.
    const auto lift = [this](QPointF position) {
        Queue(Step::Release, position);
        Queue(Step::Leave);
        finger.reset();
    };
    // A cancelled touch ends off the window, where it drops nothing and clicks nothing.
    if (event.type() == QEvent::TouchCancel && finger)
        lift({-1, -1});
    // The first finger down acts as the left button. Others are ignored until it lifts, and one
    // already down by then does not take over, since only a new press sets `finger`.
    for (const QEventPoint& point : event.points()) {
        if (!finger && point.state() == QEventPoint::Pressed) {
            finger = point.id();
            Queue(Step::Press, point.scenePosition());
        } else if (finger == point.id() && point.state() == QEventPoint::Released) {
            lift(point.scenePosition());
        } else if (finger == point.id()) {
            Queue(Step::Move, point.scenePosition());
        }
    }
}

const QQuickItem* PointerRouter::Latch() {
    frame.keys = std::exchange(keys, {});
    frame.scroll = std::exchange(scroll, 0);
    frame.moved = false;
    for (ButtonState& button : frame.buttons)
        button.changed = false;

    // A frame ends at a press or a release, so that each is seen, and seen where it happened.
    const Stage& stage = Stage::Get();
    while (!steps.empty()) {
        const Step step = steps.front();
        steps.pop_front();
        inside = step.kind != Step::Leave;
        // A leave keeps the last position, so a drag that ends outside still has a place to
        // report.
        if (const Vec2 position = stage.ToScreen(step.position); inside && position != frame.position) {
            frame.position = position;
            frame.moved = true;
        }
        ButtonState& button = frame.buttons[static_cast<size_t>(step.button)];
        // Only a real change of the button matches. A second press while it is held, or a release
        // with no press before it, is passed over, and moves and leaves match neither kind.
        if (step.kind == (button.held ? Step::Release : Step::Press)) {
            button.held = !button.held;
            button.changed = true;
            return step.hit;
        }
    }
    // With no button change the hit test is made afresh, so the hover follows items that move
    // under a resting pointer.
    return inside ? TopItemAt(stage.FromScreen(frame.position)) : nullptr;
}

void PointerRouter::BeginFrame() {
    const QQuickItem* top = Latch();
    if (Input::GetMouseButtonDown() && !(top && top->inherits("QQuickTextInput")))
        Input::ClearFocus();

    const auto under = ListenersOf(top);
    UpdateHover(under);
    // A button goes to the nearest listener alone, while the hover above covers all the listeners
    // up the tree. Both buttons are routed in each frame, as drags and scrolling need it even when
    // no button changes.
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right})
        Route(button, under.empty() ? nullptr : under.front().Get());
}

void PointerRouter::UpdateHover(const std::vector<Handle<Widget>>& under) {
    // Exits are announced before entries, and a widget in both lists hears neither. Going from one
    // button to its neighbour in the same listening panel raises exit and enter on the buttons and
    // nothing on the panel.
    const auto before = std::exchange(hovered, under);
    const auto announce = [](const auto& widgets, const auto& except, bool entered) {
        for (const Handle<Widget>& widget : widgets) {
            if (!widget || std::ranges::count(except, widget) > 0)
                continue;
            ShowState(*widget, "hovered", entered);
            (entered ? widget->Pointer().onEnter : widget->Pointer().onExit).Raise();
        }
    };
    announce(before, under, /*entered=*/false);
    announce(under, before, /*entered=*/true);
}

void PointerRouter::Route(MouseButton button, Widget* top) {
    ButtonState& state = frame.buttons[static_cast<size_t>(button)];
    if (state.changed && state.held) {
        state.target = top;
        state.scrolled = false;
    }
    Widget* const target = state.target.Get();
    if (!target)
        return;

    // Stays set until the next press: once a list around the target has been dragged, letting go
    // over the target is no click, even if the list has stopped by then.
    state.scrolled = state.scrolled || IsBeingScrolled(*target);
    // Pressing A and letting go over B gives A its `onUp` but no `onClick`, and B gets neither.
    const bool on_target = top == target && !state.scrolled;
    if (button == MouseButton::Left)
        ShowState(*target, "pressed", state.held && on_target);

    const PointerEvent event{frame.position, button};
    const PointerEvents& events = target->Pointer();
    if (state.held && state.changed) {
        events.onDown.Raise(event);
    } else if (state.held && frame.moved) {
        events.onDrag.Raise(event);
    } else if (!state.held) {
        // Cleared before the handlers run. If it stayed, each later frame would find the button up
        // and raise `onUp` again.
        state.target = nullptr;
        events.onUp.Raise(event);
        if (on_target)
            events.onClick.Raise(event);
    }
}

}  // namespace Vyrmane
