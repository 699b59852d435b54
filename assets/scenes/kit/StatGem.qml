import QtQuick
import Kit

// A number on one of the gems "mana", "attack", "hp" or "armor". `label` names the number's Text.
Icon {
    id: root

    property alias label: number.objectName
    property alias text: number.text
    readonly property bool lightSurface: false

    size: 72

    Label {
        anchors { fill: number; topMargin: root.size / 16; leftMargin: root.size / 30 }
        text: number.text
        size: number.size
        bold: true
        centered: true
        elide: Text.ElideNone
        color: Theme.ink
        opacity: 0.7 * number.color.a
    }
    Label {
        id: number
        anchors.fill: parent
        size: root.size * (text.length > 2 ? 0.42 : text.length > 1 ? 0.5 : 0.66)
        bold: true
        centered: true
        outlined: true
        elide: Text.ElideNone
        color: "white"
    }
}
