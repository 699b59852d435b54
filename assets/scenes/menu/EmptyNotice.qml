import QtQuick
import Kit

// What a list says when it has nothing to show.
Column {
    id: root

    property string icon
    property string text

    anchors.centerIn: parent
    width: parent.width
    spacing: Theme.gap
    opacity: text ? 1 : 0

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: root.icon; size: 132; color: Theme.darkGold }
    Label { width: parent.width; centered: true; wrap: true; muted: true; lineHeight: 1.3; text: root.text }
}
