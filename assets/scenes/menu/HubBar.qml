import QtQuick
import Kit

// The dark band along the top or the bottom of the hub.
Rectangle {
    id: root

    property bool atTop

    anchors { left: parent.left; right: parent.right }
    y: atTop ? 0 : parent.height - height
    height: 120
    gradient: Gradient {
        GradientStop { position: 0; color: root.atTop ? "#f8120f16" : "#f0281a1e" }
        GradientStop { position: 1; color: root.atTop ? "#f0281a1e" : "#f8120f16" }
    }

    Blocker {}
    Rectangle { y: root.atTop ? root.height - 3 : 0; width: root.width; height: 3; color: Theme.darkGold }
    Rectangle { y: root.atTop ? root.height - 8 : 7; width: root.width; height: 1; color: "#50d8b25a" }
}
