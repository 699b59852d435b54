import QtQuick
import Kit

Dialog {
    behaviour: "SellDuplicatePanel"
    title: "出售重复卡牌"
    frameWidth: 820
    frameHeight: 430

    Column {
        width: parent.width
        spacing: Theme.gap

        Label { width: parent.width; height: 110; wrap: true; centered: true; text: "每种卡牌保留 2 张，其余全部换成金币。\n出售后无法撤回。" }
        ErrorLabel { objectName: "error" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32

            SecondaryButton { objectName: "cancel"; width: 280; text: "取消" }
            Button { objectName: "sell"; width: 280; text: "全部出售" }
        }
    }
}
