import QtQuick
import Kit

// A clickable row of a list, as wide as its parent.
Clickable {
    id: root

    property bool selected
    readonly property bool light: Theme.isOnLight(parent)

    width: parent.width
    height: 96

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.selected ? (root.light ? "#60d8b25a" : "#b07d1a17")
             : root.hovered ? "#30d8b25a" : root.light ? "#187d5a20" : "#12f1e6cf"
        border { color: root.selected || root.hovered ? Theme.gold : "#508a6a30"; width: 2 }
    }
}
