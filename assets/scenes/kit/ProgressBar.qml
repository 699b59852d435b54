import QtQuick
import Kit

Node {
    id: root

    property real value
    property real value_max: 1
    property color color: Theme.success

    kitBehaviour: "ProgressBar"
    width: 400
    height: 26

    Well { anchors.fill: parent; radius: height / 2 }
    Picture {
        objectName: "fill"
        anchors { fill: parent; margins: 4 }
        mode: "stretch"
        radius: height / 2
        color: root.color
        drawing: `<svg viewBox="0 0 1 1"><defs><linearGradient id="g" x2="0" y2="1">
            <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#888"/></linearGradient></defs>
            <rect width="1" height="1" fill="url(#g)"/></svg>`
    }
}
