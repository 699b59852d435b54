import QtQuick
import Kit

Node {
    behaviour: "CollectionCard"
    width: 250
    height: 388

    CardFace {
        property bool hovered
        property bool pressed

        objectName: "card_ui"
        x: 5
        width: 240
        scale: pressed ? 0.98 : hovered ? 1.03 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
    }
    Plaque {
        objectName: "deck_mark"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 124; width: 150; height: 50
        finish: "jade"; notch: 8; edge: 2; inlay: 0

        Label { anchors.centerIn: parent; text: "已上阵"; size: 28; bold: true }
    }
    CoinAmount { objectName: "price"; label: "cost_text"; anchors.horizontalCenter: parent.horizontalCenter; y: 342; size: 26 }
    Heading { objectName: "owned_text"; y: 342; width: parent.width; height: 36; size: 26; centered: true; color: Theme.paper }
    RoundButton { objectName: "zoom"; x: 184; y: 56; size: 56; icon: "search" }
}
