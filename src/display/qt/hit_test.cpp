/*
 * Finds the items under a window point by walking the item tree. Collect does the walk, from the
 * canvas for ItemsAt and from a single widget for Hits::IsOver. The Hits queries take their point
 * from the frame's mouse position, converted to window coordinates, and two of them sort the hits
 * by layer.
 */
#include "display/qt/hit_test.h"

#include <algorithm>

#include "display/qt/convert.h"
#include "display/qt/stage.h"
#include "display/widget.h"

namespace Vyrmane {
namespace {

bool Contains(const QQuickItem& item, QPointF point) {
    return item.contains(item.mapFromScene(point));
}

bool TakesPointer(const QQuickItem& item) {
    if (item.acceptedMouseButtons() == Qt::NoButton)
        return false;
    // A text accepts presses only to look for links.
    const Widget* widget = Widget::Of(&item);
    return (widget && widget->GetListeners()) || !item.inherits("QQuickText");
}

void Collect(QQuickItem& item, QPointF point, std::vector<QQuickItem*>& hits) {
    // Hidden or disabled items drop their whole subtree. A clipping item does so only when the
    // point is outside it; without clipping, children that stick out are still found.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !Contains(item, point)))
        return;
    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z stack in child order, so the sort must be stable. The const view keeps
    // the check from detaching the shared list.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        Collect(**child, point, hits);
    // Added after its children, so that the list starts with the topmost item.
    if (TakesPointer(item) && Contains(item, point))
        hits.push_back(&item);
}

QString LayerOf(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (QString layer = item->property("sortingLayer").toString(); !layer.isEmpty())
            return layer;
    }
    return "Default";
}

QPointF PointerInWindow() {
    return Stage::Get().FromScreen(Input::GetMousePosition());
}

}  // namespace

std::vector<QQuickItem*> ItemsAt(QPointF point) {
    std::vector<QQuickItem*> hits;
    Collect(Stage::Get().GetCanvas(), point, hits);
    return hits;
}

bool IsWithin(const QQuickItem* item, const QQuickItem& ancestor) {
    return item && (item == &ancestor || ancestor.isAncestorOf(item));
}

bool Covers(const QQuickItem& item, QPointF point) {
    // Qt's isVisible already accounts for hidden ancestors, but each clipping ancestor has to be
    // tested here.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !Contains(*above, point))
            return false;
    }
    return item.isVisible() && Contains(item, point);
}

bool Hits::IsOverUI() {
    return std::ranges::any_of(ItemsAt(PointerInWindow()), [](auto* hit) { return LayerOf(hit) != "World"; });
}

bool Hits::IsOverLayer(std::string_view layer) {
    return std::ranges::any_of(ItemsAt(PointerInWindow()),
                               [&](auto* hit) { return LayerOf(hit) == ToQt(layer); });
}

bool Hits::IsOver(const Widget& widget) {
    std::vector<QQuickItem*> hits;
    Collect(widget.GetItem(), PointerInWindow(), hits);
    // The second test counts a widget that does not itself take the pointer.
    return !hits.empty() || Covers(widget.GetItem(), PointerInWindow());
}

}  // namespace Vyrmane
