import QtQuick
import Kit

// The main action is "vermilion"; see SecondaryButton, and Theme.finishes for the others.
Clickable {
    id: root

    property string finish: "vermilion"
    property string icon
    property int size: 34
    // The name by which a behaviour finds the caption's Text; Button::SetText needs none.
    property alias label: caption.objectName
    readonly property bool lightSurface: enabled && (finish === "gold" || finish === "paper")

    implicitWidth: Math.max(220, caption.implicitWidth + (icon ? size * 1.5 : 0) + 80)
    implicitHeight: Theme.controlHeight

    Item {
        anchors.fill: parent
        scale: root.pressed ? 0.95 : root.hovered ? 1.03 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        Halo { spread: 12; corner: 14; color: "#90f7e3a1"; visible: root.hovered }
        Plaque {
            anchors.fill: parent
            finish: root.enabled ? root.finish : "stone"
            color: root.pressed ? "#c8c8c8" : "white"
        }
        Row {
            anchors.centerIn: parent
            spacing: root.size * 0.3
            opacity: root.enabled ? 1 : Theme.disabledOpacity

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: root.size * 1.2
                color: caption.color
                visible: root.icon !== ""
            }
            Label {
                id: caption
                width: Math.min(implicitWidth, root.width - 36 - (root.icon ? root.size * 1.5 : 0))
                text: root.text
                size: root.size
                bold: true
                color: root.lightSurface ? "#3f0d0d" : "#fff4d8"
                font.letterSpacing: 2
            }
        }
    }
}
