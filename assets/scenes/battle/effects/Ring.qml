import QtQuick
import Kit

// A shock wave that spreads as `t` goes from 0 to 1.
Picture {
    property real t
    property real size: 340

    anchors.centerIn: parent
    width: size
    height: size
    scale: 0.3 + 0.7 * t
    opacity: t > 0 ? 1 - t * t : 0
    drawing: `<svg viewBox="-50 -50 100 100"><g fill="none" stroke="#fff">
        <circle r="47" stroke-width="3"/><circle r="43" stroke-width="9" stroke-opacity="0.3"/></g></svg>`
}
