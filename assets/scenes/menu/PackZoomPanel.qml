import QtQuick
import Kit
import "../packs"

Dialog {
    property string trade_audio: "audio/coin.ogg"

    behaviour: "PackZoomPanel"
    frameWidth: 1220
    frameHeight: 760

    Rays { anchors.centerIn: cover; size: 700; opacity: 0.4 }
    Node {
        id: cover
        objectName: "pack_ui"
        behaviour: "PackUI"
        anchors.verticalCenter: parent.verticalCenter
        x: 50; width: 380; height: 578

        Picture { objectName: "pack_img"; anchors.fill: parent }
        PackCount { objectName: "quantity_bar"; x: parent.width - 60; y: -10; size: 80 }
    }
    Item {
        anchors { fill: parent; leftMargin: 520; rightMargin: 24; topMargin: 16 }

        Heading { objectName: "name"; width: parent.width; height: 76; size: 60; centered: true; shrink: true }
        Divider { y: 88 }
        Label { objectName: "desc"; y: 112; width: parent.width; height: 150; size: 32; wrap: true; shrink: true; centered: true }
        Column {
            objectName: "buy_area"
            anchors { bottom: parent.bottom; bottomMargin: 10 }
            width: parent.width
            spacing: 12

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                RoundButton { objectName: "fewer"; icon: "minus"; size: 76; finish: "indigo" }
                InputField { objectName: "buy_quantity"; width: 240; size: 36; centered: true; maximumLength: 12 }
                RoundButton { objectName: "more"; icon: "plus"; size: 76; finish: "indigo" }
            }
            ErrorLabel { objectName: "error"; height: 52 }
            CoinAmount { label: "buy_cost"; anchors.horizontalCenter: parent.horizontalCenter; size: 44 }
            Button { objectName: "buy"; anchors.horizontalCenter: parent.horizontalCenter; width: 424; text: "购买" }
            TradeBalance { anchors.horizontalCenter: parent.horizontalCenter; topPadding: 10 }
        }
    }
}
