import QtQuick
import Kit

// Shapes thrown from around a point as `t` goes from 0 to 1. `direction` is in degrees, clockwise from up.
Item {
    id: root

    property real t
    property int count: 12
    property string shape: "dot"
    property var colors: [Theme.brightGold]
    property real size: 30
    property real area              // how far from the point they start
    property real reach: 160
    property real direction
    property real spread: 180
    property real fall              // how far they have sunk by the end
    property real spin              // degrees
    property real stagger           // the share of the time over which they set off

    anchors.centerIn: parent

    Repeater {
        model: root.count
        Shape {
            required property int index
            readonly property real lane: (index + Math.random()) / root.count * 2 - 1
            readonly property real heading: (root.direction + lane * root.spread) * Math.PI / 180
            readonly property real vigour: 0.55 + 0.45 * Math.random()
            readonly property real delay: Math.random() * root.stagger
            readonly property real fromX: lane * root.area - width / 2
            readonly property real fromY: (Math.random() - 0.5) * root.area - height / 2
            readonly property real life: Math.max(0, Math.min(1, (root.t - delay) / (1 - root.stagger)))
            readonly property real way: root.reach * vigour * life * (2 - life)

            shape: root.shape
            size: root.size
            color: root.colors[index % root.colors.length]
            x: fromX + Math.sin(heading) * way
            y: fromY - Math.cos(heading) * way + root.fall * life * life
            rotation: heading * 180 / Math.PI + root.spin * life * (index % 2 ? 1 : -1)
            scale: vigour * (1.2 - 0.6 * life)
            opacity: Math.min(life * 10, (1 - life) * 2.5, 1)
        }
    }
}
