import QtQuick
import Kit

Veil {
    id: root
    property int mana
    behaviour: "CostSelector"

    Frame {
        anchors.centerIn: parent
        width: 1020
        height: 620
        title: "支付法力"

        CardFace { objectName: "caster"; x: 20; width: 340 }
        Column {
            x: 410; y: 30; width: 500
            spacing: 36
            Label { width: parent.width; centered: true; size: 34; text: "要为这张牌支付多少法力？" }
            CoinAmount { anchors.horizontalCenter: parent.horizontalCenter; icon: "mana"; size: 36; text: "可用 " + root.mana }
            Stepper { objectName: "selector"; anchors.horizontalCenter: parent.horizontalCenter; height: 104; scale: 1.25 }
            Divider {}
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                SecondaryButton { objectName: "cancel"; text: "取消" }
                Button { objectName: "ok"; text: "确认" }
            }
        }
    }
}
