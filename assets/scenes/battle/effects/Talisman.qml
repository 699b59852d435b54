import QtQuick
import Kit

// A paper charm with one character on it.
Rectangle {
    property string glyph: "敕"
    property color ink: Theme.lacquer

    width: 30
    height: width * 2
    radius: width / 14
    color: "#f0d478"
    border { width: Math.max(2, width / 24); color: ink }

    Label { anchors.centerIn: parent; text: parent.glyph; size: parent.width * 0.72; color: parent.ink; bold: true }
}
