import QtQuick
import Kit

// A card on the board: its picture, its board frame, its attack and its health.
Node {
    readonly property bool board_frame: true
    readonly property real u: width / 400

    kitBehaviour: "CardUI"
    width: 170
    height: width

    Halo { spread: 44 * u; corner: 44 * u; color: "#70ff90"; visible: frame.color.r < frame.color.g }
    Picture {
        objectName: "card_image"
        anchors { fill: parent; margins: 24 * u }
        mode: "crop"
        fallback: "art/ui/cardback_default.svg"
    }
    Picture { id: frame; objectName: "frame_image"; anchors.fill: parent; source: "art/ui/frame_board_default.svg"; mode: "stretch" }
    StatGem { objectName: "attack_icon"; label: "attack"; name: "attack"; x: -16 * u; y: parent.height - 128 * u; size: 144 * u }
    StatGem { objectName: "hp_icon"; label: "hp"; name: "hp"; x: 272 * u; y: parent.height - 128 * u; size: 144 * u }
}
