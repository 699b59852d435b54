import QtQuick
import Kit

// A small count or tag; with no text, a dot.
Rectangle {
    property string behaviour
    property alias text: label.text
    readonly property bool lightSurface: false

    width: Math.max(height, label.implicitWidth + 20)
    height: text ? 38 : 24
    radius: height / 2
    color: Theme.vermilion
    border { color: Theme.brightGold; width: 2 }

    Label { id: label; anchors.centerIn: parent; size: Theme.small; bold: true }
}
