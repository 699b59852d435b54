import QtQuick
import Kit

Dialog {
    objectName: "purchase_panel"
    behaviour: "PurchasePanel"
    title: "金币商店"
    frameWidth: 1180
    frameHeight: 820

    CoinAmount { anchors.horizontalCenter: parent.horizontalCenter; label: "balance"; size: Theme.large }
    ScrollList { objectName: "products"; anchors { fill: parent; topMargin: 76; bottomMargin: 100 } }
    EmptyNotice { objectName: "empty"; icon: "shop"; text: "暂时没有可购买的商品"; visible: false }
    Label { objectName: "status"; anchors.bottom: error.top; width: parent.width; centered: true; color: Theme.brightGold }
    ErrorLabel { id: error; objectName: "error"; anchors.bottom: parent.bottom; height: 52 }
}
