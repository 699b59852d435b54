import QtQuick
import Kit

Node {
    behaviour: "HandCardBack"
    width: 96
    height: 134

    Halo { spread: 8; corner: 6; color: "black"; opacity: 0.6 }
    Picture { objectName: "card_sprite"; anchors.fill: parent; source: "art/ui/cardback_default.svg" }
}
