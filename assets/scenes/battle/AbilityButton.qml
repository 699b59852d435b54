import QtQuick
import Kit

// An activated ability, offered beside the selected board card. The card is dragged onto it.
Node {
    behaviour: "AbilityButton"
    width: 170
    height: 76

    Clickable {
        id: face
        property bool usable
        objectName: "ability_face"
        anchors.fill: parent
        scale: usable && hovered ? 1.12 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
        Halo { spread: 16; color: "#70ff90"; opacity: face.hovered ? 1 : 0.6; visible: face.usable }
        Plaque { anchors.fill: parent; finish: face.usable ? "jade" : "stone" }
        Label {
            anchors { fill: parent; margins: 8 }
            text: face.text
            color: face.usable ? "#fff4d8" : Theme.muted
            lineHeight: 0.9
            bold: true
            centered: true
            outlined: true
            shrink: true
        }
    }
}
