import QtQuick
import Kit

Node {
    NumberAnimation on opacity { from: 0; to: 0.4; duration: 2000 }
    Repeater {
        model: 5
        Glow {
            id: bank

            required property int index
            property real drift

            x: -800 + (index % 2 ? 500 : -500) * Math.cos(drift + index)
            y: -760 + index * 240
            width: 1600; height: 560
            color: "#dfe6ee"
            resolution: 0.25

            NumberAnimation on drift { from: 0; to: 2 * Math.PI; duration: 40000; loops: Animation.Infinite }
        }
    }
}
