import QtQuick
import Kit

Node {
    id: root

    readonly property real half: 70
    property string start_audio: "audio/dice_roll.ogg"
    property string end_audio: "audio/dice_land.ogg"

    behaviour: "DiceRollFX"

    Glow { anchors.centerIn: parent; width: 520; height: 520; color: "black" }
    Node {
        objectName: "dice"

        NumberAnimation on y { from: -420; to: 0; duration: 950; easing.type: Easing.OutBounce }
        Repeater {
            // The pips of each face, on a grid of three by three.
            model: [[4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
            Node {
                id: face

                required property var modelData
                // The face's own axes as they are seen, y up, and how squarely it faces the viewer.
                property real right_x; property real right_y
                property real up_x; property real up_y
                property real out_x; property real out_y
                property real facing

                objectName: "die_face"
                transform: Matrix4x4 {
                    matrix: Qt.matrix4x4(face.right_x, -face.up_x, 0, face.out_x * root.half,
                                         -face.right_y, face.up_y, 0, -face.out_y * root.half,
                                         0, 0, 1, 0,
                                         0, 0, 0, 1)
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 2 * root.half; height: width; radius: 10
                    color: Qt.darker("#fbf3dd", 1.7 - 0.7 * face.facing)
                    border { width: 3; color: "#a58f62" }
                }
                Repeater {
                    model: face.modelData
                    Rectangle {
                        required property int modelData
                        x: (modelData % 3 - 1) * 38 - radius
                        y: (Math.floor(modelData / 3) - 1) * 38 - radius
                        radius: face.modelData.length === 1 ? 24 : 14
                        width: 2 * radius; height: width
                        color: face.modelData.length % 3 === 1 ? Theme.vermilion : Theme.ink
                    }
                }
            }
        }
    }
}
