import QtQuick
import Kit

// A round portrait in a gilt ring.
Clickable {
    id: root

    property real size: 120

    kitBehaviour: "AvatarUI"
    width: size
    height: size

    Picture {
        objectName: "avatar_img"
        anchors { fill: parent; margins: root.size / 24 }
        source: "art/ui/avatar_default.svg"
        fallback: "art/ui/avatar_default.svg"
        mode: "crop"
        radius: width / 2

        Icon { anchors.centerIn: parent; name: "avatar_ring"; size: root.size }
    }
}
