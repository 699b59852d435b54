import QtQuick
import Kit

// Keeps the pointer from what lies under its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onWheel: wheel => wheel.accepted = true
}
