import QtQuick
import Kit

// A caption in a figure, centred on `at`.
Plaque {
    property alias text: label.text
    property point at

    x: at.x - width / 2
    y: at.y - height / 2
    width: label.implicitWidth + 44
    height: 56
    notch: 8
    edge: 2
    inlay: 0

    Label { id: label; anchors.centerIn: parent; size: 27 }
}
