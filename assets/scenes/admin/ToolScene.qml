import QtQuick
import Kit

// A tool's scene: the content, a backdrop, and one titled frame that its children fill.
Scene {
    default property alias content: frame.content
    property alias title: frame.title
    property alias frameWidth: frame.width
    property alias frameHeight: frame.height

    backdrop: "art/backdrops/menu.svg"

    Node { behaviour: "DataLoader" }
    Frame { id: frame; anchors.centerIn: parent; width: 980; height: 700 }
}
