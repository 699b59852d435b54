import QtQuick
import Kit

// A whole card, of any width; give it a width rather than a scale, so that it stays sharp.
Node {
    id: root

    // The layout is drawn on a card of 500 x 700.
    readonly property real u: width / 500
    readonly property color fade: Qt.rgba(1, 1, 1, frame.color.a)
    // For a face that is scaled up.
    property real resolution: 1

    kitBehaviour: "CardUI"
    width: 250
    height: width * 1.4

    Halo { spread: 36 * u; corner: 30 * u; color: "#70ff90"; visible: frame.color.r < frame.color.g }
    Picture {
        objectName: "card_image"
        x: 24 * u; y: 24 * u; width: 452 * u; height: 392 * u
        mode: "crop"
        fallback: "art/ui/cardback_default.svg"
        resolution: root.resolution
    }
    Picture {
        anchors.fill: parent
        source: "art/ui/card_paper.svg"
        mode: "stretch"
        color: root.fade
        material: frame.material
        resolution: root.resolution
    }
    Picture {
        id: frame
        objectName: "frame_image"
        anchors.fill: parent
        source: "art/ui/frame_default.svg"
        mode: "stretch"
        resolution: root.resolution
    }
    Picture {
        y: 366 * u; width: 500 * u; height: 90 * u
        source: "art/ui/card_banner.svg"
        color: root.fade
        material: frame.material
        resolution: root.resolution
    }
    Heading {
        objectName: "card_title"
        x: 76 * u; y: 376 * u; width: 348 * u; height: 68 * u
        size: Math.max(1, 52 * u)
        color: Theme.brightGold
        centered: true
        shrink: true
    }
    Label {
        objectName: "card_text"
        x: 44 * u; y: 456 * u; width: 412 * u; height: 152 * u
        size: Math.max(1, 37 * u)
        color: "#1c120c"
        lineHeight: 0.95
        wrap: true
        centered: true
        shrink: true
    }
    Label {
        objectName: "card_type"
        x: 150 * u; y: 612 * u; width: 200 * u; height: 36 * u
        size: Math.max(1, 28 * u)
        color: Theme.lacquer
        bold: true
        centered: true
        font.letterSpacing: 6 * u
    }
    Icon { objectName: "rarity_icon"; x: 223 * u; y: 646 * u; size: 54 * u; resolution: root.resolution }
    Icon { objectName: "team_icon"; x: 404 * u; y: 8 * u; size: 88 * u; resolution: root.resolution }
    StatGem { objectName: "cost_icon"; label: "cost"; name: "mana"; size: 128 * u; resolution: root.resolution }
    StatGem {
        objectName: "attack_icon"; label: "attack"; name: "attack"
        y: 584 * u; size: 116 * u; resolution: root.resolution
    }
    StatGem {
        objectName: "hp_icon"; label: "hp"; name: "hp"
        x: 384 * u; y: 584 * u; size: 116 * u; resolution: root.resolution
    }
}
