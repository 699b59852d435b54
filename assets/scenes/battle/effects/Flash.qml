import QtQuick
import Kit

// A light that flares and dies as `t` goes from 0 to 1.
Glow {
    property real t
    property real size: 360

    anchors.centerIn: parent
    width: size
    height: size
    scale: 0.6 + 0.6 * t
    opacity: Math.min(t * 8, 1 - t)
}
