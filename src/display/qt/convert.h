#pragma once

#include <string>
#include <string_view>

#include <QPointF>
#include <QString>

#include "display/geometry.h"

namespace Vyrmane {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

/// A y-up point, measured from `origin`, as Qt's y-down one.
inline QPointF ToQt(Vec2 point, QPointF origin) {
    return {origin.x() + point.x, origin.y() - point.y};
}

inline Vec2 FromQt(QPointF point, QPointF origin) {
    return {point.x() - origin.x(), origin.y() - point.y()};
}

}  // namespace Vyrmane
