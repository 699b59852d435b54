import QtQuick
import Kit

Clickable {
    kitBehaviour: "CardbackUI"
    width: 200
    height: width * 1.4

    Picture {
        objectName: "cardback_img"
        anchors.fill: parent
        source: "art/ui/cardback_default.svg"
        fallback: "art/ui/cardback_default.svg"
    }
}
