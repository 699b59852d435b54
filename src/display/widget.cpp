/*
 * Carries each call on a widget over to the QML item that `Bind` tied to it, so `Bind` comes
 * before any call that touches the item. Positions are converted between Qt's, which place an
 * item's top left corner, and the widget's, which run from the parent's centre to its own. Screen
 * and world positions go through the stage and the camera on the way. QML properties pass through
 * `Read` and `Write`, which deal with names that the item lacks. The object tree and the item tree
 * exist side by side, and the methods that change a widget's parent or activity keep them in step.
 */
#include "display/widget.h"

#include <unordered_map>

#include <QMatrix4x4>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <fmt/core.h>

#include "display/camera.h"
#include "display/qt/convert.h"
#include "display/qt/stage.h"

namespace Vyrmane {
namespace {

// Lets `Widget::Of` get from an item back to its handle. `Bind` adds an entry and the destructor
// removes it; the map owns neither side.
std::unordered_map<const QQuickItem*, Widget*> widgets_by_item;

QPointF CentreOf(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

/// Leans an item about its centre, in perspective.
class Tilt final : public QQuickTransform {
public:
    // The item becomes the parent and deletes the tilt with itself, which is why `Link` holds only
    // a plain pointer to it.
    explicit Tilt(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    Vec2 GetDegrees() const { return degrees; }
    void SetDegrees(Vec2 value) {
        // The new value is stored in any case; `exchange` returns the old one, and only a
        // difference asks for a redraw.
        if (std::exchange(degrees, value) != value)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override {
        const QPointF centre = CentreOf(item);
        QTransform lean;
        // Brings the centre to the origin, leans, and moves back. Without the two shifts a 100 by
        // 60 item would lean about its top left corner instead of about (50, 30).
        lean.translate(centre.x(), centre.y());
        lean.rotate(degrees.x, Qt::XAxis).rotate(degrees.y, Qt::YAxis);
        *matrix *= QMatrix4x4(lean.translate(-centre.x(), -centre.y()));
    }

private:
    const QQuickItem& item;
    Vec2 degrees{0};
};

void Write(Widget& widget, const char* name, const QVariant& value) {
    QQuickItem& item = widget.GetItem();
    // An unknown name has the index -1, which gives an invalid property. The comparison is then
    // skipped, the write fails, and the warning below names the widget.
    const QMetaProperty property = item.metaObject()->property(item.metaObject()->indexOfProperty(name));
    // Views set their values every frame. A property of a QML file takes a fresh copy of each text written to
    // it, even an equal one, and the script engine's collector then stalls a frame every few seconds.
    if (property.isValid() && property.read(&item) == value)
        return;
    if (!property.write(&item, value))
        qWarning("%s: cannot set the property \"%s\"", widget.Describe().c_str(), name);
}

template <class T>
T Read(const Widget& widget, const char* name, T fallback) {
    // Only a missing property gives the fallback. One that exists but cannot be converted gives
    // the default value of `T`, such as 0.
    const QVariant value = widget.GetItem().property(name);
    return value.isValid() ? value.value<T>() : fallback;
}

}  // namespace

// `item` keeps its value after Qt has deleted the item, because it is still the key in
// `widgets_by_item`. `alive` turns null at that moment and tells whether the item may still be
// touched. `owned` says that the item goes together with the widget.
struct Widget::Link {
    QQuickItem* item = nullptr;
    QPointer<QQuickItem> alive;
    bool owned = false;
    Tilt* tilt = nullptr;
};

Widget::Widget() : link(std::make_unique<Link>()) {}

Widget::~Widget() {
    // Comes before the deletion, so that `Of` no longer finds this widget while the item is being
    // taken down. A widget that was never bound has a null key, and nothing is erased.
    widgets_by_item.erase(link->item);
    // An item declared inside a file stays until that file's root goes: its neighbours may be bound to it.
    if (link->alive && link->owned)
        delete link->item;
    else if (link->alive && !(GetObject().GetParent() && GetObject().GetParent()->IsBeingDestroyed()))
        link->item->setVisible(false);
}

void Widget::Bind(QQuickItem& item, bool owned) {
    *link = {.item = &item, .alive = &item, .owned = owned};
    widgets_by_item[&item] = this;
    // From here on the object's activity drives the item's visibility.
    GetObject().onActiveChanged.Add(this, [&item](bool active) { item.setVisible(active); });
}

// Null for an item that no widget is bound to.
Widget* Widget::Of(const QQuickItem* item) {
    const auto found = widgets_by_item.find(item);
    return found == widgets_by_item.end() ? nullptr : found->second;
}

QQuickItem& Widget::GetItem() const {
    return *link->item;
}

QQuickItem& Widget::GetContainer() const {
    // Children go into the item that the QML property `container` names; an item without that
    // property holds them itself.
    return *Read(*this, "container", link->item);
}

std::string Widget::Describe() const {
    // An item that did not come from QML has no context, and the file's name is then left empty.
    const QQmlContext* context = qmlContext(link->item);
    return fmt::format("{}, node \"{}\"", context ? context->baseUrl().fileName().toStdString() : "",
                       GetObject().GetName());
}

void Widget::SetOpacity(float opacity) {
    GetItem().setOpacity(opacity);
}

float Widget::GetOpacity() const {
    return static_cast<float>(GetItem().opacity());
}

void Widget::SetInteractable(bool value) {
    GetItem().setEnabled(value);
}

bool Widget::IsInteractable() const {
    return GetItem().isEnabled();
}

void Widget::SetPosition(Vec2 position) {
    // `ToQt` gives the place of the widget's centre in the parent; half the widget's own size then
    // leads to the corner that Qt wants. For a 40 by 20 item with its centre at (100, 50), that
    // corner is (80, 40).
    GetItem().setPosition(ToQt(position, CentreOf(*GetItem().parentItem())) - CentreOf(GetItem()));
}

Vec2 Widget::GetPosition() const {
    return FromQt(GetItem().position() + CentreOf(GetItem()), CentreOf(*GetItem().parentItem()));
}

void Widget::SetSize(Vec2 size) {
    // Qt keeps the top left corner, so a new size moves the centre: growing from 40 to 60 wide
    // shifts it by 10. Set the size before the position.
    GetItem().setSize({size.x, size.y});
}

Vec2 Widget::GetSize() const {
    return {GetItem().width(), GetItem().height()};
}

void Widget::SetScale(float scale) {
    GetItem().setScale(scale);
}

float Widget::GetScale() const {
    return static_cast<float>(GetItem().scale());
}

void Widget::SetAngle(float degrees) {
    // Qt turns clockwise for positive degrees, hence the sign here and in `GetAngle`.
    GetItem().setRotation(-degrees);
}

float Widget::GetAngle() const {
    return static_cast<float>(-GetItem().rotation());
}

void Widget::SetRotation(Vec3 degrees) {
    SetAngle(degrees.z);
    // The tilt is made at the first lean about x or y, so (0, 0, 30) needs none. Once made it
    // stays, and a later zero has to reach it to set the item upright again.
    if (!link->tilt && Vec2(degrees) != Vec2(0))
        link->tilt = new Tilt(GetItem());
    if (link->tilt)
        link->tilt->SetDegrees(degrees);
}

Vec3 Widget::GetRotation() const {
    return {link->tilt ? link->tilt->GetDegrees() : Vec2(0), GetAngle()};
}

void Widget::SetWorldPosition(Vec2 position) {
    // From the world to the screen, and from there into the parent's units, so it works at any
    // depth in the tree.
    SetPosition(ScreenToParent(Camera::WorldToScreen(position)));
}

Vec2 Widget::GetWorldPosition() const {
    return Camera::ScreenToWorld(GetScreenPosition());
}

Rect Widget::GetWorldBounds() const {
    const Stage& stage = Stage::Get();
    const QRectF box = GetItem().mapRectToScene({QPointF(), GetItem().size()});
    // Qt's y grows downwards and the world's upwards, so the bottom left corner of the box holds
    // the lowest x and y. For a turned item the box is the upright one around it.
    const Vec2 low = Camera::ScreenToWorld(stage.ToScreen(box.bottomLeft()));
    const Vec2 high = Camera::ScreenToWorld(stage.ToScreen(box.topRight()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 Widget::GetScreenPosition() const {
    return Stage::Get().ToScreen(GetItem().mapToScene(CentreOf(GetItem())));
}

Vec2 Widget::ScreenToLocal(Vec2 screen) const {
    return FromQt(GetItem().mapFromScene(Stage::Get().FromScreen(screen)), CentreOf(GetItem()));
}

Vec2 Widget::ScreenToParent(Vec2 screen) const {
    const QQuickItem& parent = *GetItem().parentItem();
    return FromQt(parent.mapFromScene(Stage::Get().FromScreen(screen)), CentreOf(parent));
}

void Widget::SetSortingOrder(int order) {
    GetItem().setZ(order);
}

int Widget::GetSortingOrder() const {
    return static_cast<int>(GetItem().z());
}

void Widget::SetAsLastSibling() {
    // Only the place among the siblings changes, so one with a higher sorting order is still drawn
    // above. An item cannot be stacked after itself, hence the check.
    if (const QQuickItem* last = GetItem().parentItem()->childItems().constLast(); last != link->item)
        GetItem().stackAfter(last);
}

Widget* Widget::GetParent() const {
    const SceneObject* parent = GetObject().GetParent();
    return parent ? parent->Find<Widget>() : nullptr;
}

void Widget::SetParent(Widget& parent) {
    // Read before the move, because it is measured from the old parent's centre. Writing it back
    // at the end places the item anew by the centre of the new container.
    const Vec2 position = GetPosition();
    GetItem().setParentItem(&parent.GetContainer());
    GetObject().SetParent(&parent.GetObject());
    SetPosition(position);
}

std::vector<Widget*> Widget::GetChildren() const {
    std::vector<Widget*> children;
    for (const auto& child : GetObject().GetChildren()) {
        if (auto* widget = child->Find<Widget>())
            children.push_back(widget);
    }
    return children;
}

PointerEvents& Widget::Pointer() {
    // The first call creates the events and claims the item at the router; later calls return the
    // same ones. Until then `GetListeners` gives null.
    if (!pointer) {
        pointer = std::make_unique<PointerEvents>();
        Stage::Get().GetRouter().Claim(GetItem());
    }
    return *pointer;
}

void Widget::Trigger(const char* name) {
    // Qt warns of a name that the item does not have.
    QMetaObject::invokeMethod(link->item, name);
}

void Widget::SetMaterial(Material material) {
    Set("material", material == Material::Grey ? "grey" : material == Material::Dissolve ? "dissolve" : "");
}

bool Widget::Get(const char* name, bool fallback) const {
    return Read(*this, name, fallback);
}

int Widget::Get(const char* name, int fallback) const {
    return Read(*this, name, fallback);
}

float Widget::Get(const char* name, float fallback) const {
    return Read(*this, name, fallback);
}

std::string Widget::Get(const char* name, const char* fallback) const {
    return Read(*this, name, ToQt(fallback)).toStdString();
}

Color Widget::Get(const char* name, Color fallback) const {
    // The invalid colour stands for "not found", so a value that is no colour also ends in the
    // fallback. Black is valid and is returned.
    const QColor color = Read(*this, name, QColor());
    return color.isValid() ? Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()} : fallback;
}

Vec2 Widget::Get(const char* name, Vec2 fallback) const {
    const QPointF point = Read(*this, name, QPointF(fallback.x, fallback.y));
    return {point.x(), point.y()};
}

std::vector<std::string> Widget::GetList(const char* name, const char* member) const {
    std::vector<std::string> texts;
    // An object without the member adds an empty text, so the result keeps the length and order of
    // the authored list.
    for (const QVariant& entry : Read(*this, name, QVariantList()))
        texts.push_back((member ? entry.toMap().value(member) : entry).toString().toStdString());
    return texts;
}

void Widget::Set(const char* name, bool value) {
    Write(*this, name, value);
}

void Widget::Set(const char* name, int value) {
    Write(*this, name, value);
}

void Widget::Set(const char* name, float value) {
    Write(*this, name, static_cast<double>(value));
}

void Widget::Set(const char* name, std::string_view value) {
    Write(*this, name, ToQt(value));
}

void Widget::Set(const char* name, Color value) {
    // Parts outside 0 to 1 are cut to that range: a red of 1.2 is written as 1.
    Write(*this, name,
          QColor::fromRgbF(Clamp01(value.r), Clamp01(value.g), Clamp01(value.b), Clamp01(value.a)));
}

void Widget::Set(const char* name, const std::vector<std::string>& value) {
    // Compares the texts themselves, whatever type of list the property reads back as. A missing
    // property reads as an empty list, so writing an empty one to it returns here without a
    // warning.
    if (GetList(name) == value)
        return;
    QStringList texts;
    for (const std::string& text : value)
        texts.append(ToQt(text));
    Write(*this, name, texts);
}

std::optional<Texture> Widget::Render(int width, int height) {
    const QImage image = Stage::Get().Render(GetItem(), {width, height});
    return image.isNull() ? std::nullopt : std::optional(Texture(image));
}

}  // namespace Vyrmane
