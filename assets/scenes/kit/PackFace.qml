import QtQuick
import Kit

// A pack's cover with its count, above its title.
Node {
    id: root

    property bool hovered

    kitBehaviour: "PackUI"
    width: 280
    height: cover.height + 60

    Picture {
        id: cover
        objectName: "pack_img"
        width: parent.width
        height: width * 1.52
        scale: root.hovered ? 1.03 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
    }
    Heading { objectName: "pack_title"; y: cover.height; width: parent.width; height: 60; size: 34; centered: true; shrink: true; outlined: !light }
    Medallion {
        readonly property bool lightSurface: false

        objectName: "quantity_bar"
        x: parent.width - width
        width: 68
        height: 68
        finish: "vermilion"
        visible: false

        Label { objectName: "pack_quantity"; anchors { fill: parent; margins: 8 } size: 34; bold: true; centered: true; shrink: true }
    }
}
