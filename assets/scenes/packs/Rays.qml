import QtQuick
import Kit

// Slowly turning beams of light.
Picture {
    id: root

    property real size: 600

    width: size
    height: size
    source: "art/ui/rays.svg"
    color: Theme.brightGold
    resolution: 0.5

    NumberAnimation on rotation { from: 0; to: 360; duration: 40000; loops: Animation.Infinite; running: root.visible }
}
