import QtQuick
import Kit

// The root of a scene file. It fills the window, so it is 1920 x 1080 or larger in one direction.
Node {
    readonly property bool isScene: true
    property alias backdrop: picture.source

    anchors.fill: parent

    Picture { id: picture; anchors.fill: parent; mode: "crop" }
}
