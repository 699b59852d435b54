import QtQuick
import Kit

Tab {
    id: root

    property string icon
    property int size: 32
    readonly property bool lightSurface: false

    implicitWidth: Math.max(180, face.width + 64)
    implicitHeight: Theme.controlHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: pressed ? 0.96 : 1

    Plaque { anchors.fill: parent; finish: "ink"; edge: 2; inlay: 0 }
    Plaque { id: highlight; objectName: "highlight"; anchors.fill: parent; finish: "vermilion"; visible: root.active }
    Row {
        id: face
        anchors.centerIn: parent
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            size: root.size * 1.2
            color: caption.color
            visible: root.icon !== ""
        }
        Label {
            id: caption
            text: root.text
            size: root.size
            bold: true
            color: highlight.visible ? "#fff4d8" : root.hovered ? Theme.brightGold : Theme.muted
        }
    }
    Badge { objectName: "red_dot"; x: parent.width - 20; y: -4; visible: false }
}
