import QtQuick
import Kit

Node {
    id: root

    readonly property string kind: "Slider"
    property real from: 0
    property real to: 1
    property real value: 0
    property bool wholeNumbers
    property bool hovered
    property bool pressed
    readonly property real travel: width - knob.width

    width: 420
    height: 64
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.centerIn: parent
        width: root.travel + height
        height: 16
        radius: 8
        color: Theme.well
        border { color: Theme.darkGold; width: 2 }

        Rectangle {
            width: knob.x + parent.height
            height: parent.height
            radius: 8
            border { color: Theme.gold; width: 2 }
            color: Theme.vermilion
        }
    }
    Medallion {
        id: knob
        x: root.to > root.from ? root.travel * (root.value - root.from) / (root.to - root.from) : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        finish: "jade"
        scale: root.hovered || root.pressed ? 1.12 : 1
    }
}
