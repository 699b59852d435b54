import QtQuick
import Kit
import "../../battle/effects"

Node {
    RotationAnimation on rotation { from: 0; to: 360; duration: 12000; loops: Animation.Infinite }
    Rectangle {
        anchors.centerIn: parent
        width: 112; height: 112; radius: 56
        color: "#30401070"
        border { width: 3; color: "#b878ff" }
    }
    Repeater {
        model: 5
        Item {
            required property int index
            rotation: index * 72
            Talisman { x: -10; y: -74; width: 20; color: "#dcc0ff"; ink: "#54208c" }
        }
    }
}
