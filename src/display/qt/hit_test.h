#pragma once

#include <vector>

#include <QPointF>

class QQuickItem;

namespace Vyrmane {

/// The visible, enabled items under a window point that take the pointer, topmost first.
std::vector<QQuickItem*> ItemsAt(QPointF point);

/// Whether `item` is `ancestor` or lies below it.
bool IsWithin(const QQuickItem* item, const QQuickItem& ancestor);

/// Whether a window point is on a part of the item that is neither hidden nor clipped away.
bool Covers(const QQuickItem& item, QPointF point);

}  // namespace Vyrmane
