import QtQuick
import Kit

// A character bar of five lines.
Node {
    id: root

    property bool is_opponent
    property real cardWidth: 100
    property string title
    readonly property real pitch: cardWidth + 7
    readonly property real header: title ? 50 : 12

    behaviour: "CharacterBar"
    width: 5 * pitch + 19
    height: header + cardWidth * 1.48 + 16

    Plaque { anchors.fill: parent; inlay: 0; edge: 2; opacity: 0.85 }
    Label { y: 8; width: parent.width; height: 34; text: root.title; size: Theme.small; color: Theme.gold; centered: true }
    Repeater {
        model: 5
        Rectangle {
            required property int index
            x: 13 + index * root.pitch; y: root.header; width: root.cardWidth; height: width * 1.48; radius: 8
            color: "#50000000"
            border.color: "#30d8b25a"
        }
    }
    Repeater {
        model: 5
        CharacterLine {
            required property int index
            x: 13 + index * root.pitch; y: root.header; width: root.cardWidth
        }
    }
}
