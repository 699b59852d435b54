import QtQuick
import Kit

// A round button with an icon, and `text` under it.
Clickable {
    id: root

    property string icon
    property string finish: "ink"
    property real size: Theme.controlHeight

    width: size
    height: size

    Medallion {
        anchors.fill: parent
        finish: root.enabled ? root.finish : "stone"
        scale: root.pressed ? 0.92 : root.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: root.size * 0.52
            color: !root.enabled ? Theme.muted : root.hovered ? "white" : Theme.brightGold
        }
    }
    Label {
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: root.text
        size: Theme.small
        outlined: !light
    }
}
