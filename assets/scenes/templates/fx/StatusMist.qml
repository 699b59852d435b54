import QtQuick
import Kit

Node {
    id: root

    property real drift

    NumberAnimation on drift { from: 0; to: 2 * Math.PI; duration: 7000; loops: Animation.Infinite }
    Repeater {
        model: 3
        Glow {
            required property int index
            x: -width / 2 + 36 * Math.sin(root.drift + index * 2.1)
            y: -84 + index * 36
            width: 190; height: 84
            color: "#cfc6e0"
            opacity: 0.5
        }
    }
}
