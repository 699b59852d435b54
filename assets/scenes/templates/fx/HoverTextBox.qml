import QtQuick
import Kit

// The tooltip. This node sits at the pointer, with a panel ready on either side.
Node {
    id: root
    behaviour: "HoverTextBox"

    component Side: Panel {
        property alias label: words.objectName
        anchors.fill: undefined
        y: -height / 2
        width: 350
        height: 140
        display_speed: 8

        Plaque { anchors.fill: parent; finish: "paper"; notch: 10; inlay: 5 }
        Label {
            id: words
            anchors { fill: parent; margins: 14 }
            color: Theme.ink
            wrap: true
            centered: true
            shrink: true
        }
    }

    Side { objectName: "panel_left"; label: "text1"; x: -width - 44 }
    Side { objectName: "panel_right"; label: "text2"; x: 44 }
}
