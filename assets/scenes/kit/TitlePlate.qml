import QtQuick
import Kit

// A title on a lacquer plate between two clouds.
Item {
    property alias text: label.text
    property alias label: label.objectName
    readonly property bool lightSurface: false

    width: Math.max(340, Math.min(label.implicitWidth, 640) + 130)
    height: 84

    Repeater {
        model: 2
        Picture {
            required property int index
            x: index ? parent.width + 2 : -width - 2
            y: -6
            width: 110
            height: 40
            source: "art/ui/cloud.svg"
            color: Theme.gold
            transform: Scale { origin.x: 55; xScale: index ? 1 : -1 }
        }
    }
    Plaque { anchors.fill: parent; finish: "lacquer"; notch: 18 }
    Heading { id: label; anchors.centerIn: parent; width: Math.min(implicitWidth, 640); size: 42 }
}
