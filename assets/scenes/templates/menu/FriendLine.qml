import QtQuick
import Kit

ListRow {
    id: root

    readonly property bool online: lamp.source === lamp.values[1]

    behaviour: "FriendLine"
    width: parent ? parent.width : 0
    height: 112
    click_audio: ""

    Avatar { objectName: "avatar"; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 92; enabled: false }
    Label { objectName: "username"; x: 128; y: 14; width: actions.x - x - Theme.gap; size: 34; bold: true }
    Picture {
        id: lamp
        readonly property var values: ["art/ui/offline.svg", "art/ui/online.svg"]

        objectName: "online_img"
        behaviour: "IconValue"
        x: 126; y: 68; width: 26; height: 26
    }
    Label { x: 158; y: 66; size: Theme.small; text: root.online ? "在线" : "离线"; color: root.online ? Theme.success : Theme.muted }
    Row {
        id: actions
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 12
        SecondaryButton { objectName: "watch"; width: 190; size: Theme.body; icon: "eye"; text: "观战" }
        Button { objectName: "challenge"; width: 190; size: Theme.body; icon: "sword"; text: "挑战" }
        Button { objectName: "accept"; width: 190; size: Theme.body; finish: "jade"; icon: "check"; text: "接受" }
        SecondaryButton { objectName: "reject"; width: 190; size: Theme.body; icon: "close"; text: "拒绝" }
    }
}
