import QtQuick
import Kit

// From one point of a figure to another; `barred` greys it and crosses it out.
Picture {
    id: root

    property point from
    property point to
    property bool barred

    x: from.x
    y: from.y - height / 2
    width: Math.hypot(to.x - from.x, to.y - from.y)
    height: 56
    transformOrigin: Item.Left
    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
    mode: "stretch"
    drawing: `<svg viewBox="0 0 ${width} 56"><path d="M3 24L${width - 44} 18V5L${width - 3} 28L${width - 44} 51V38L3 32Z"
        fill="${barred ? "#9a948c" : "#f7d46a"}" stroke="#2a1408" stroke-width="3" stroke-linejoin="round"/></svg>`

    Medallion {
        anchors.centerIn: parent
        width: 60
        height: 60
        rotation: -root.rotation
        finish: "vermilion"
        visible: root.barred

        Icon { anchors.centerIn: parent; name: "close"; size: 34 }
    }
}
