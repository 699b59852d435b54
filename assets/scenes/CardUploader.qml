import QtQuick
import Kit
import "admin"

ToolScene {
    property string username: "admin"

    behaviour: "CardUploader"
    title: "上传游戏内容"
    frameHeight: 620

    Column {
        objectName: "form"
        width: parent.width
        spacing: Theme.gap

        Label { width: parent.width; centered: true; muted: true; text: "勾选的内容会先从后台删除，再上传本版本的内容。" }
        Credentials {}
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            Checkbox { objectName: "upload_packs"; text: "卡包"; checked: true }
            Checkbox { objectName: "upload_cards"; text: "卡牌"; checked: true }
            Checkbox { objectName: "upload_variants"; text: "卡框"; checked: true }
            Checkbox { objectName: "upload_decks"; text: "卡组"; checked: true }
            Checkbox { objectName: "upload_rewards"; text: "奖励"; checked: true }
        }
        Button { objectName: "start"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; text: "开始上传" }
    }
    Label { objectName: "message"; anchors.bottom: parent.bottom; width: parent.width; height: 72; centered: true; shrink: true; color: Theme.brightGold }
}
