import QtQuick
import Kit

// A modal panel: a titled Frame over a dimmed screen, with the buttons "close" and "backdrop". Both hide it,
// unless `closes_itself` is off and its behaviour binds them. Its children fill the frame.
Panel {
    id: root

    default property alias content: frame.content
    property alias title: frame.title
    property alias titleLabel: frame.titleLabel
    property alias finish: frame.finish
    property alias padding: frame.padding
    property alias frameWidth: frame.width
    property alias frameHeight: frame.height
    property bool closable: true
    property bool closes_itself: closable
    property string sortingLayer: "UI"

    Rectangle { anchors.fill: parent; color: Theme.shade; Blocker {} }
    Clickable { objectName: "backdrop"; anchors.fill: parent; click_audio: "" }
    Item {
        anchors.centerIn: parent
        width: frame.width
        height: frame.height
        scale: 0.94 + 0.06 * root.opacity

        Frame { id: frame; width: 900; height: 600 }
        RoundButton {
            objectName: "close"
            x: parent.width - 54
            y: -26
            icon: "close"
            finish: "vermilion"
            visible: root.closable
        }
    }
}
