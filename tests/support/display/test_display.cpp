/*
 * Drives the real display the way a user would: it opens a window, loads scenes, finds objects by
 * path or text and taps where a press would arrive. Paths are resolved by Search, and taps by
 * name, text or widget go through Reach, which scrolls and steps until a free point turns up or
 * its patience ends. What cannot be done is thrown as an error that names the target. Warnings
 * logged by the display are gathered and fail the test when the fixture is destroyed.
 */
#include "support/display/test_display.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "display/qt/convert.h"
#include "display/qt/hit_test.h"
#include "display/qt/scene_loader.h"
#include "display/qt/stage.h"
#include "platform/files.h"
#include "platform/text.h"

namespace Vyrmane::Testing {
namespace {

constexpr double kShownOpacity = 0.5;
constexpr double kPatienceSeconds = 1.5;

// An item's own opacity leaves out its parents', so they are multiplied up the tree: 0.6 inside a
// parent of 0.8 gives 0.48, which does not yet count as seen. This makes a fade-in something to
// wait for.
bool IsSeen(const QQuickItem& item) {
    double opacity = 1;
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        opacity *= above->opacity();
    return item.isVisible() && opacity >= kShownOpacity;
}

bool IsLabel(const QQuickItem& item) {
    // Compared by class name, as QQuickText is not among Qt's public classes.
    return item.inherits("QQuickText");
}

/// The last shown label, in the order of the tree, whose text `matches`.
QQuickItem* FindLabel(QQuickItem& root, const std::function<bool(const QString&)>& matches) {
    QQuickItem* found = nullptr;
    if (IsLabel(root) && IsSeen(root) && matches(root.property("text").toString()))
        found = &root;
    for (QQuickItem* child : root.childItems()) {
        // A hidden child hides its whole subtree, so the search skips it. A later match replaces
        // an earlier one, since later siblings are painted on top unless their z says otherwise.
        if (QQuickItem* below = child->isVisible() ? FindLabel(*child, matches) : nullptr)
            found = below;
    }
    return found;
}

/// The listening widget that a press on an item goes to.
const QQuickItem* ReceiverOf(const QQuickItem* item) {
    // Starts with the item itself and passes over widgets without listeners. The result is null
    // when nothing up to the root listens.
    for (; item; item = item->parentItem()) {
        if (const Widget* widget = Widget::Of(item); widget && widget->GetListeners())
            break;
    }
    return item;
}

bool Reaches(const QQuickItem& item, QPointF point) {
    const auto hits = ItemsAt(point);
    // The point must lie on the canvas as well, or an item that sticks out of the window would
    // pass.
    if (hits.empty() || !Covers(item, point) || !Covers(Stage::Get().GetCanvas(), point))
        return false;
    const QQuickItem* top = hits.front();
    // For a listening widget, the press may land on any part whose nearest listener is that
    // widget. A label inside a button counts, but a second listening button on top does not.
    if (ReceiverOf(&item) == &item)
        return ReceiverOf(top) == &item;
    // A part of a control stands for the control, and so does a caption beside a QML mouse area.
    return IsWithin(top, item) || top == ReceiverOf(&item) ||
           (IsLabel(item) && top->parentItem() == item.parentItem());
}

std::optional<QPointF> FindTapPoint(const QQuickItem& item) {
    if (!IsSeen(item) || !item.isEnabled())
        return std::nullopt;
    // Tries up to 49 points, beginning with the centre, so that a partly covered item can still be
    // tapped. For a width of 200 the x values run 100, 60, 140, 30, 170, 8 and 192.
    constexpr double kShares[] = {0.5, 0.3, 0.7, 0.15, 0.85, 0.04, 0.96};
    for (const double y : kShares) {
        for (const double x : kShares) {
            if (const QPointF point = item.mapToScene({item.width() * x, item.height() * y});
                Reaches(item, point))
                return point;
        }
    }
    return std::nullopt;
}

// Works from the innermost list outwards and maps the item afresh at each level, so an outer list
// sees where the inner one has put it. Only vertical scrolling is handled, and a list that already
// shows the item's centre stays as it is.
void ScrollIntoView(const QQuickItem& item) {
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        const double y = list->mapFromItem(&item, item.boundingRect().center()).y();
        if (!list->inherits("QQuickFlickable") || (y > 0 && y < list->height()))
            continue;
        const double range = std::max(list->property("contentHeight").toDouble() - list->height(), 0.0);
        // Brings the item's centre to the middle of the list. With a height of 200, contentY 100
        // and the centre at 500, this gives 100 + 500 - 100 = 500. The range is kept from going
        // below 0, as std::clamp needs ordered limits.
        const double wanted = list->property("contentY").toDouble() + y - list->height() / 2;
        list->setProperty("contentY", std::clamp(wanted, 0.0, range));
    }
}

bool IsNamed(const SceneObject& object, const std::string& name) {
    if (object.GetName() == name)
        return true;
    const Widget* widget = object.Find<Widget>();
    // An object also answers to each of the words in its widget's behaviour, not only to its own
    // name.
    return widget && std::ranges::count(Texts::Split(widget->Get("behaviour", ""), ' '), name) > 0;
}

// The names must occur in order down the tree, but other objects may lie between them: "menu/ok"
// finds an "ok" at any depth below "menu". The span is a copy for each call, so a name used up in
// one branch is still asked for in its siblings. It never runs empty, as the last name is not
// dropped.
void CollectMatches(SceneObject& object, std::span<const std::string> names,
                    std::vector<SceneObject*>& matches) {
    if (IsNamed(object, names.front())) {
        if (names.size() == 1)
            matches.push_back(&object);
        else
            names = names.subspan(1);
    }
    for (const auto& child : object.GetChildren())
        CollectMatches(*child, names, matches);
}

// Joins the two nearest names, outermost first, as in "panel/button", and skips unnamed items
// between them. With no names at all the result is empty.
std::string NameOf(const QQuickItem* item) {
    constexpr int kNames = 2;
    std::string path;
    for (int named = 0; item && named < kNames; item = item->parentItem()) {
        const QString name =
            item->objectName().isEmpty() ? item->property("behaviour").toString() : item->objectName();
        if (!name.isEmpty()) {
            if (named++ > 0)
                path.insert(0, "/");
            path.insert(0, name.toStdString());
        }
    }
    return path;
}

void CollectControls(const QQuickItem& item, std::vector<TestDisplay::Control>& controls) {
    // Stopping here drops the whole subtree, which is right because children can be neither more
    // opaque nor more enabled than their parent.
    if (!IsSeen(item) || !item.isEnabled())
        return;
    // Takes in listening widgets and also plain QML items that accept mouse buttons. The stored
    // item pointer is good only as long as the item lives.
    if (ReceiverOf(&item) == &item || (item.acceptedMouseButtons() != Qt::NoButton && !IsLabel(item)))
        controls.push_back({NameOf(&item), item.inherits("QQuickTextInput"), &item});
    for (const QQuickItem* child : item.childItems())
        CollectControls(*child, controls);
}

}  // namespace

TestDisplay::TestDisplay() {
    OpenWindow();
}

TestDisplay::~TestDisplay() {
    // Ends the scene while its warnings are still heard.
    TestApp::Restart();
    // Reported through gtest and not thrown, as an exception leaving a destructor would end the
    // program.
    if (const std::string problems = TakeDisplayProblems(); !problems.empty())
        ADD_FAILURE() << "The display warned:\n" << problems;
}

void TestDisplay::Restart() {
    TestApp::Restart();
    OpenWindow();
}

void TestDisplay::OpenWindow() {
    // The window stays headless unless the environment variable holds some text; unset and empty
    // count the same.
    const auto opened = Display::Open({.width = static_cast<int>(kDesignSize.x),
                                       .height = static_cast<int>(kDesignSize.y),
                                       .headless = qEnvironmentVariableIsEmpty("VYRMANE_TEST_WINDOW")});
    if (!opened)
        throw std::runtime_error(opened.error);
    Step();
}

std::string TestDisplay::TakeDisplayProblems() {
    std::string problems;
    for (const std::string& line : display_log.Lines(Log::Level::Warning)) {
        if (line.starts_with(Display::kLogPrefix))
            problems += line + "\n";
    }
    // Clearing means that each warning is reported once. A test that provokes one can take it
    // here, and the destructor will then not fail on it.
    display_log.Clear();
    return problems;
}

void TestDisplay::Load(const std::string& scene) {
    if (!Scenes::Get().Load(scene))
        Refuse(scene, "is not a scene");
    Step(2);
}

void TestDisplay::LoadQml(std::string_view children) {
    const std::string name = fmt::format("Inline{}", ++inline_scenes);
    // A folder for each, as Qt remembers what a folder held when it first looked.
    const std::string file = DataPath(name + "/" + name + ".qml");
    const std::string qml = fmt::format("import QtQuick\nimport Kit\nScene {{\n{}\n}}\n", children);
    if (!Files::CreateDirectory(DataPath(name)) || !Files::Write(file, AsBytes(qml)))
        Refuse(file, "cannot be written");
    // The path is captured by value because the registered builder outlives this call.
    Scenes::Get().Register(name, [file] { BuildFromFile(file, nullptr); });
    Load(name);
}

void TestDisplay::Refuse(std::string_view what, std::string_view why) {
    throw std::runtime_error(fmt::format("\"{}\" {}", what, why));
}

SceneObject* TestDisplay::Search(std::string_view path) {
    std::vector<SceneObject*> matches;
    for (const auto& root : Scenes::Get().GetRoots())
        CollectMatches(*root, Texts::Split(path, '/'), matches);
    // An active match wins over an earlier inactive one. Failing that, the first inactive match is
    // returned, so hidden objects can still be inspected.
    const auto active = std::ranges::find_if(matches, &SceneObject::IsActiveInHierarchy);
    return active != matches.end() ? *active : matches.empty() ? nullptr : matches.front();
}

SceneObject& TestDisplay::Locate(std::string_view path) {
    SceneObject* object = Search(path);
    if (!object)
        Refuse(path, "is not in the scene " + Scenes::Get().GetCurrent());
    return *object;
}

bool TestDisplay::IsShown(std::string_view path) {
    const SceneObject* object = Search(path);
    const Widget* widget = object ? object->Find<Widget>() : nullptr;
    return widget && IsSeen(widget->GetItem());
}

// A part of a label is enough here, whereas TapText wants the whole text.
bool TestDisplay::ShowsText(std::string_view text) {
    return FindLabel(Stage::Get().GetCanvas(),
                     [&](const QString& shown) { return shown.contains(ToQt(text)); });
}

// Judges the present frame only, without the scrolling and waiting that a tap does.
bool TestDisplay::CanTap(const Widget& widget) {
    return FindTapPoint(widget.GetItem()).has_value();
}

std::vector<TestDisplay::Control> TestDisplay::ListControls() {
    std::vector<Control> controls;
    CollectControls(Stage::Get().GetCanvas(), controls);
    return controls;
}

// Tests the one point given, as shares of the item's size: {0.5, 0.5} is the centre. No other
// point is tried if that one is covered.
std::optional<Vec2> TestDisplay::TryPoint(const Control& control, Vec2 share) {
    const QQuickItem& item = *control.item;
    const QPointF point = item.mapToScene({item.width() * share.x, item.height() * share.y});
    return Reaches(item, point) ? std::optional(Stage::Get().ToScreen(point)) : std::nullopt;
}

// Calls find again on every try, because the item may appear, or be replaced, while the display
// steps.
Vec2 TestDisplay::Reach(const std::function<QQuickItem*()>& find, std::string_view what) {
    std::optional<QPointF> point;
    const auto reached = [&] {
        const QQuickItem* item = find();
        if (item)
            ScrollIntoView(*item);
        point = item ? FindTapPoint(*item) : std::nullopt;
        return point.has_value();
    };
    if (!StepUntil(reached, kPatienceSeconds)) {
        // The reasons are tested from the most basic on, so the message names the first thing that
        // stands in the way.
        const QQuickItem* item = find();
        Refuse(what, !item || !IsSeen(*item) ? "is not shown"
                     : !item->isEnabled()    ? "is not interactable"
                                             : "is covered, off the screen or takes no pointer");
    }
    return Stage::Get().ToScreen(*point);
}

Vec2 TestDisplay::PointOn(const Widget& widget) {
    // The QPointer turns null if the item is destroyed during the wait, which then ends in a
    // refusal and not in a dangling pointer.
    return Reach([item = QPointer(&widget.GetItem())] { return item.data(); }, widget.Describe());
}

void TestDisplay::Tap(const Widget& widget, MouseButton button) {
    TapAt(PointOn(widget), button);
}

void TestDisplay::Tap(std::string_view path, MouseButton button) {
    TapAt(Reach([&] { return &Get(path).GetItem(); }, path), button);
}

void TestDisplay::TapText(std::string_view text) {
    const auto equals = [&](const QString& shown) { return shown == ToQt(text); };
    TapAt(Reach([&] { return FindLabel(Stage::Get().GetCanvas(), equals); }, text));
}

void TestDisplay::Choose(std::string_view path, int index) {
    // Read before the tap, so an index out of range throws while the list is still closed. The
    // text only names the option in an error; the row is found by its index.
    const QString option = ToQt(Get<Dropdown>(path).GetOptions().at(index));
    Tap(path);
    const auto find_option = [&]() -> QQuickItem* {
        for (QQuickItem* list : Get(path).GetItem().findChildren<QQuickItem*>()) {
            if (!list->inherits("QQuickListView"))
                continue;
            QQuickItem* row = nullptr;
            // A ListView creates rows only near its visible part, so the wanted one is scrolled to
            // first. As long as it does not exist the row stays null, and Reach tries again.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
            return row;
        }
        return nullptr;
    };
    TapAt(Reach(find_option, option.toStdString()));
}

void TestDisplay::Resize(int width, int height) {
    Stage::Get().GetWindow().resize(width, height);
    Step(2);
}

Color TestDisplay::ColorAt(Vec2 screen) {
    Stage& stage = Stage::Get();
    // Grabs the whole window for a single pixel, so many calls in a row are slow. The alpha
    // returned is fixed at 1.
    const QColor color = stage.GetWindow().grabWindow().pixelColor(stage.FromScreen(screen).toPoint());
    return {color.redF(), color.greenF(), color.blueF(), 1};
}

void TestDisplay::Screenshot(const std::string& file) {
    // Writes PNG whatever the file's extension says.
    if (!Stage::Get().GetWindow().grabWindow().save(ToQt(file), "png"))
        Refuse(file, "cannot be written");
}

}  // namespace Vyrmane::Testing
