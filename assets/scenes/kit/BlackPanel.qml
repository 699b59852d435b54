import QtQuick
import Kit

// The curtain between scenes; the last child of a Scene.
Panel {
    readonly property string sortingLayer: "UI"

    behaviour: "BlackPanel"

    Rectangle { anchors.fill: parent; color: "black"; Blocker {} }
}
