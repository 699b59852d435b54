import QtQuick
import Kit

// A panel that darkens the whole match and takes the pointer from it.
Panel {
    readonly property string sortingLayer: "UI"
    Rectangle { anchors.fill: parent; color: "#e0080609"; Blocker {} }
}
