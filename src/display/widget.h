#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "display/input.h"
#include "display/texture.h"
#include "platform/behaviour.h"
#include "platform/event.h"

class QQuickItem;

namespace Vyrmane {

struct PointerEvent {
    Vec2 position{0};  ///< On the screen.
    MouseButton button = MouseButton::Left;
};

/// Raised at the start of a frame. A press goes to the nearest listening widget at or above the topmost item
/// under the pointer, and that widget also gets the drag and the release, wherever they happen.
struct PointerEvents {
    Event<> onEnter;  ///< Also for the listening widgets above it in the tree.
    Event<> onExit;
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onDrag;  ///< In each frame in which the pressed pointer moved.
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onClick;  ///< Released where it was pressed, without scrolling a list.
};

/// How a picture is drawn. `Dissolve` has the float parameter "noise_fade": 0 is gone, 1 is whole.
enum class Material { Default, Grey, Dissolve };

/// The handle of a QML item that has an `objectName` or a behaviour. Its object is active exactly while the
/// item is visible. Setters cost little when nothing changes.
class Widget : public Behaviour {
public:
    Widget();
    ~Widget() override;

    void SetActive(bool value) { GetObject().SetActive(value); }
    bool IsActive() const { return GetObject().IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return GetObject().IsActiveInHierarchy(); }

    /// The opacity of the widget and everything in it.
    void SetOpacity(float opacity);
    float GetOpacity() const;

    /// Whether the widget and everything in it react to input; controls look dimmed when they do not.
    void SetInteractable(bool value);
    bool IsInteractable() const;

    /// The widget's centre, in canvas units from the centre of its parent. Anchors and layouts override it.
    void SetPosition(Vec2 position);
    Vec2 GetPosition() const;
    void SetSize(Vec2 size);
    Vec2 GetSize() const;
    void SetScale(float scale);
    float GetScale() const;

    /// Degrees, anticlockwise.
    void SetAngle(float degrees);
    float GetAngle() const;

    /// Degrees about x and y (a tilt in perspective) and about z (the angle).
    void SetRotation(Vec3 degrees);
    Vec3 GetRotation() const;

    /// The widget's centre in world units, whether or not it is inside the `World`.
    void SetWorldPosition(Vec2 position);
    Vec2 GetWorldPosition() const;
    Rect GetWorldBounds() const;

    Vec2 GetScreenPosition() const;
    /// A screen point in canvas units from this widget's centre.
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// The `SetPosition` that puts this widget's centre on a screen point.
    Vec2 ScreenToParent(Vec2 screen) const;

    /// Among siblings, the higher order is drawn later; equal orders go by their place in the parent.
    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    void SetAsLastSibling();

    Widget* GetParent() const;
    /// Keeps `GetPosition`, not the place on the screen.
    void SetParent(Widget& parent);
    /// The nearest widgets below this one, active or not, in order of creation.
    std::vector<Widget*> GetChildren() const;

    /// Makes the widget take the pointer. The item's `hovered` and `pressed`, if it has them, then follow it.
    PointerEvents& Pointer();

    /// Plays an authored animation: calls the item's QML function or signal of that name.
    void Trigger(const char* name);

    void SetMaterial(Material material);

    /// A QML property of the item, or `fallback` when it has none of that name.
    bool Get(const char* name, bool fallback) const;
    int Get(const char* name, int fallback) const;
    float Get(const char* name, float fallback) const;
    std::string Get(const char* name, const char* fallback) const;
    Color Get(const char* name, Color fallback) const;
    Vec2 Get(const char* name, Vec2 fallback) const;
    /// A list of texts; with `member`, that member of each object of a list such as `[{value: 1}, ...]`.
    std::vector<std::string> GetList(const char* name, const char* member = nullptr) const;

    /// Writes a QML property, such as a material's parameter. One that does not exist is logged.
    void Set(const char* name, bool value);
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, std::string_view value);
    void Set(const char* name, const char* value) { Set(name, std::string_view(value)); }
    void Set(const char* name, Color value);
    void Set(const char* name, const std::vector<std::string>& value);

    /// Draws the widget and its children, on transparency, into a picture of that size. None while hidden.
    std::optional<Texture> Render(int width, int height);

    /// "file, node", for messages.
    std::string Describe() const;

    // For display and its test harness.
    QQuickItem& GetItem() const;
    QQuickItem& GetContainer() const;
    static Widget* Of(const QQuickItem* item);
    void Bind(QQuickItem& item, bool owned);
    PointerEvents* GetListeners() const { return pointer.get(); }

private:
    struct Link;

    std::unique_ptr<Link> link;
    std::unique_ptr<PointerEvents> pointer;
};

}  // namespace Vyrmane
