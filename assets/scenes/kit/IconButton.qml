import QtQuick
import Kit

// A filter button that shows the picture `source`, dimmed unless it is lit.
Clickable {
    id: root

    property string group
    property string value
    property bool on_if_all_off
    property string source
    property real size: Theme.controlHeight

    kitBehaviour: "IconButton ButtonAudio"
    width: size
    height: size
    scale: pressed ? 0.92 : hovered ? 1.06 : 1

    Medallion { anchors.fill: parent; finish: "stone"; color: "#909090" }
    Medallion { id: lit; objectName: "active_img"; anchors.fill: parent; finish: "gold" }
    Picture { anchors { fill: parent; margins: root.size * 0.12 } source: root.source; opacity: lit.visible ? 1 : 0.6 }
}
