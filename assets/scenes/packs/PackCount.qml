import QtQuick
import Kit

// How many of a pack the player has.
Medallion {
    property real size: 72

    width: size
    height: size
    finish: "vermilion"

    Label { objectName: "pack_quantity"; anchors { fill: parent; margins: 9 } size: parent.size / 2; bold: true; centered: true; shrink: true }
}
