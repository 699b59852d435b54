import QtQuick
import Kit

// The board and its camera. Its children lie on a plane of 1920 x 1080 around the world's origin; a 16:10
// window shows 60 more above and below, which `backdrop` covers.
Node {
    id: root

    readonly property string kind: "Camera"
    readonly property string sortingLayer: "World"
    readonly property Item container: plane
    default property alias content: plane.data
    property alias backdrop: picture.source
    property rect viewport: Qt.rect(0, 0, 1, 1)
    property real focusX
    property real focusY

    kitBehaviour: "CameraResize"
    x: parent.width * viewport.x
    y: parent.height * viewport.y
    width: parent.width * viewport.width
    height: parent.height * viewport.height
    clip: viewport.width < 1 || viewport.height < 1

    Picture { id: picture; anchors.fill: parent; mode: "crop" }
    Item {
        id: plane
        x: (root.width - width) / 2 - root.focusX * Theme.worldUnit
        y: (root.height - height) / 2 + root.focusY * Theme.worldUnit
        width: 1920
        height: 1080
    }
}
