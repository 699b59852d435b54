import QtQuick
import Kit

// A toggle with its caption. The behaviour ToggleText colours the caption by its state.
Clickable {
    id: root

    property bool checked
    property int size: Theme.body

    kind: "Checkbox"
    implicitWidth: caption.x + caption.implicitWidth + 12
    implicitHeight: 64
    opacity: enabled ? 1 : Theme.disabledOpacity

    Plaque {
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        finish: root.checked ? "jade" : "ink"
        notch: 6
        edge: 2
        inlay: 0
        scale: root.pressed ? 0.92 : root.hovered ? 1.08 : 1

        Icon { anchors.centerIn: parent; name: "check"; size: 32; visible: root.checked }
    }
    Label { id: caption; objectName: "caption"; x: 60; height: parent.height; text: root.text; size: root.size }
}
