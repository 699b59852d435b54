import QtQuick
import Kit

// Shapes that drift across the whole scene for good.
Item {
    id: root

    property string shape: "scrap"
    property var colors
    property int count: 46
    property real size: 34
    property int fallMs: 5000

    Repeater {
        model: root.count
        Shape {
            id: flake

            required property int index
            readonly property real lane: ((index + Math.random()) / root.count - 0.5) * 2400
            readonly property real lag: Math.random()
            property real t

            shape: root.shape
            size: root.size
            color: root.colors[index % root.colors.length]
            x: lane + 50 * Math.sin((t + lag) * 9)
            y: -660 + 1320 * t
            rotation: 720 * t * (lag - 0.5)
            scale: 0.5 + 0.5 * Math.random()

            SequentialAnimation on t {
                PauseAnimation { duration: flake.lag * root.fallMs * 0.7 }
                NumberAnimation { from: 0; to: 1; duration: root.fallMs * (0.7 + flake.lag / 2); loops: Animation.Infinite }
            }
        }
    }
}
