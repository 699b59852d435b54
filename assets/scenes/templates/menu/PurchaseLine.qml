import QtQuick
import Kit

ListRow {
    id: root

    property int coins

    behaviour: "PurchaseLine"
    width: parent ? parent.width : 0
    height: 156
    click_audio: ""

    Icon { x: 26; y: 52; name: "coin"; size: 76 }
    Icon { x: 86; y: 52; name: "coin"; size: 76 }
    Icon { x: 50; y: 24; name: "coin"; size: 88 }
    Heading { objectName: "name"; x: 190; y: 28; width: parent.width - 680 }
    Label { objectName: "description"; x: 190; y: 88; width: parent.width - 680; size: 26; muted: true }
    CoinAmount { anchors { right: buy.left; rightMargin: 32; verticalCenter: parent.verticalCenter } text: root.coins }
    Button { id: buy; objectName: "purchase"; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } width: 230 }
}
