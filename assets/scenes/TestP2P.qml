import QtQuick
import Kit
import "admin"
import "menu"

ToolScene {
    id: root

    behaviour: "TestP2P"
    title: "点对点对战"
    frameHeight: 530

    Column {
        width: parent.width
        spacing: Theme.gap

        Label { width: parent.width; centered: true; muted: true; text: "两台设备须使用不同的用户名；本地账号无需密码。" }
        Credentials {}
        Button { objectName: "login"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; text: "登录" }
    }
    ErrorLabel { objectName: "error"; anchors.bottom: parent.bottom }

    Dialog {
        objectName: "deck_panel"
        parent: root
        title: "选择卡组"
        closable: false
        frameWidth: 1240
        frameHeight: 660

        Dropdown { objectName: "deck_selector"; behaviour: "DropdownValue DeckSelector"; anchors.horizontalCenter: parent.horizontalCenter; width: 560 }
        DeckPreview { objectName: "deck_preview"; anchors.horizontalCenter: parent.horizontalCenter; y: 116; cardWidth: 204; spacing: 24 }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            SecondaryButton { objectName: "deck_back"; icon: "back"; text: "返回" }
            Button { objectName: "host"; text: "创建对局" }
            Button { objectName: "go_join"; finish: "jade"; text: "加入对局" }
        }
    }
    Dialog {
        objectName: "join_panel"
        parent: root
        title: "加入对局"
        closable: false
        frameWidth: 1040
        frameHeight: 560

        Column {
            anchors.centerIn: parent
            spacing: 2 * Theme.gap
            Label { width: 720; centered: true; muted: true; text: "请先在另一台设备上创建对局。" }
            InputField { objectName: "join_ip"; width: 720; icon: "map"; placeholder: "对方的 IP 地址" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                SecondaryButton { objectName: "join_back"; icon: "back"; text: "返回" }
                Button { objectName: "join"; text: "加入" }
            }
        }
    }
}
