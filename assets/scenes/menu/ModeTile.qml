import QtQuick
import Kit

// An illustrated way to play. Its children lie over the picture.
Clickable {
    id: root

    default property alias content: face.data
    property string art
    property string finish: "lacquer"
    property string caption
    property int size: 60
    // Room under the caption, for buttons of its own.
    property real footer: 30
    // Off for a tile that only holds buttons.
    property bool pressable: true
    readonly property bool lit: hovered && pressable

    click_audio: pressable ? "audio/click.ogg" : ""

    Item {
        id: face
        anchors.fill: parent
        scale: root.pressed && root.pressable ? 0.98 : root.lit ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        Halo { spread: 22; color: "#90000000" }
        Halo { spread: 22; color: "#c0f7e3a1"; visible: root.lit }
        Plaque { anchors.fill: parent; finish: root.finish; notch: 14; inlay: 0 }
        Picture {
            id: picture
            anchors { fill: parent; margins: 14 }
            source: root.art
            mode: "crop"

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: Math.min(parent.height, texts.height + root.footer + 70)
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00100c12" }
                    GradientStop { position: 0.45; color: "#c8100c12" }
                    GradientStop { position: 1; color: "#f4100c12" }
                }
            }
            Rectangle { anchors.fill: parent; color: "transparent"; border { color: Theme.gold; width: 2 } }
        }
        Column {
            id: texts
            anchors { bottom: parent.bottom; bottomMargin: root.footer }
            width: parent.width

            Heading { width: parent.width; text: root.text; size: root.size; centered: true; outlined: true }
            Label { width: parent.width; text: root.caption; size: Theme.small; centered: true; visible: text !== "" }
        }
    }
}
