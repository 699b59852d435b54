import QtQuick
import Kit

// Lies exactly over the board's plane, whatever the window's shape.
Item {
    anchors.centerIn: parent
    width: 1920
    height: 1080
}
