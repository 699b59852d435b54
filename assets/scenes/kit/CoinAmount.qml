import QtQuick
import Kit

// An icon and a number. `label` is the name by which a behaviour finds the number's Text.
Row {
    id: root

    property string behaviour
    property alias label: amount.objectName
    property alias text: amount.text
    property string icon: "coin"
    property int size: Theme.body

    spacing: size / 3

    Icon { name: root.icon; size: root.size * 1.35; anchors.verticalCenter: parent.verticalCenter }
    Heading { id: amount; size: root.size; font.letterSpacing: 0; anchors.verticalCenter: parent.verticalCenter }
}
