import QtQuick
import Kit

Dialog {
    property string trade_audio: "audio/coin.ogg"

    component Trade: Column {
        property alias button: action.objectName
        property alias price: amount.label
        property alias text: action.text
        property alias finish: action.finish

        spacing: 10

        CoinAmount { id: amount; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.large }
        Button { id: action; width: 290 }
    }

    behaviour: "CardZoomPanel"
    frameWidth: 1320
    frameHeight: 840

    Glow { anchors.centerIn: face; width: 700; height: 840; opacity: 0.35 }
    CardFace { id: face; objectName: "card_ui"; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 500; enabled: false }
    Item {
        anchors { fill: parent; leftMargin: 580; rightMargin: 24; topMargin: 16 }

        Heading { objectName: "name"; width: parent.width - 170; height: 76; size: 60; shrink: true }
        Plaque {
            objectName: "quantity_bar"
            anchors.right: parent.right
            y: 12; width: 160; height: 54
            finish: "jade"; notch: 8; edge: 2; inlay: 0

            Row {
                anchors.centerIn: parent
                spacing: 10

                Label { text: "拥有"; size: 28 }
                Label { objectName: "quantity_txt"; size: 28; bold: true }
            }
        }
        Label { objectName: "kind"; y: 80; color: Theme.gold }
        Divider { y: 130 }
        Label { objectName: "desc"; y: 166; width: parent.width; height: 270; size: 32; lineHeight: 1.2; wrap: true; shrink: true }
        ErrorLabel { objectName: "error"; anchors.bottom: trades.top }
        Row {
            id: trades
            anchors { bottom: balance.top; bottomMargin: 22; horizontalCenter: parent.horizontalCenter }
            spacing: 36

            Trade { button: "sell"; price: "sell_cost"; text: "出售"; finish: "indigo" }
            Trade { button: "buy"; price: "buy_cost"; text: "购买" }
        }
        TradeBalance { id: balance; anchors { bottom: parent.bottom; bottomMargin: 10; horizontalCenter: parent.horizontalCenter } }
    }
}
