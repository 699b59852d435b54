import QtQuick
import Kit

// A line that shows for a few seconds on the trigger "flash", and lets the pointer through.
Plaque {
    id: root

    property alias text: label.text

    function flash() {
        fade.restart()
    }

    anchors.centerIn: parent
    width: label.implicitWidth + 140
    height: 110
    finish: "lacquer"
    opacity: 0

    Heading { id: label; anchors.centerIn: parent }
    SequentialAnimation {
        id: fade

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 200 }
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 400 }
    }
}
