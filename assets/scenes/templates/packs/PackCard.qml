import QtQuick
import Kit
import "../../packs"

// A card lies face down as the pack's card back alone; once it is turned, the light around it tells its rarity.
Node {
    id: root

    property real move_speed: 12
    property real flip_speed: 8
    property string card_flip_fx: "PackFlip"
    property string card_rare_flip_fx: "PackFlipRare"
    property string card_flip_audio: "audio/card_flip.ogg"
    property string card_rare_flip_audio: "audio/rare_flip.ogg"

    property int rank
    property string caption
    property bool hovered
    readonly property color light: rank > 3 ? "#ffb638" : rank > 2 ? "#c070ff" : rank > 1 ? "#58b0ff" : "#d8d2c4"
    property real shown
    property real grown
    property real pulse

    function reveal() {
        unveil.start()
    }

    behaviour: "PackCard"
    width: 310
    height: 434
    scale: 0.3 + 0.7 * grown

    NumberAnimation on grown { from: 0; to: 1; duration: 520; easing.type: Easing.OutBack }
    NumberAnimation on pulse { from: 0; to: 2 * Math.PI; duration: 1800; loops: Animation.Infinite }
    NumberAnimation { id: unveil; target: root; property: "shown"; to: 1; duration: 600 }

    // Beside the card, not in it, so that it also lies behind the card's neighbours.
    Rays {
        parent: root.parent
        x: root.x + (root.width - width) / 2
        y: root.y + (root.height - height) / 2
        z: -1
        size: 860
        color: root.light
        opacity: 0.75 * root.shown
        visible: root.rank > 2 && root.shown > 0
    }
    Node {
        objectName: "body"
        anchors.fill: parent
        scale: 1 + Math.sin(root.shown * Math.PI) * (root.rank > 2 ? 0.24 : 0.1) + (root.hovered && root.shown === 0 ? 0.03 : 0)

        Halo { objectName: "halo"; visible: false; spread: root.rank > 2 ? 40 : 26; color: root.light; opacity: (root.rank > 1 ? 0.8 : 0.25) + 0.15 * Math.sin(root.pulse) }
        Picture { objectName: "cardback"; anchors.fill: parent; fallback: "art/ui/cardback_default.svg" }
        CardFace { objectName: "card_ui"; width: parent.width; enabled: false }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 26; width: title.width + 56; height: 52
        radius: 26
        color: "#e0100c12"
        border { color: root.light; width: 2 }
        opacity: root.shown

        Heading { id: title; anchors.centerIn: parent; size: 30; color: Qt.lighter(root.light, 1.2); text: root.caption }
    }
    Plaque {
        objectName: "new_card"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40; width: 130; height: 56
        finish: "vermilion"; notch: 8; inlay: 0
        opacity: root.shown
        scale: 2 - root.shown

        Heading { anchors.centerIn: parent; size: 32; text: "新卡" }
    }
}
