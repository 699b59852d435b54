import QtQuick
import Kit

Dialog {
    property int online_duration: 10

    objectName: "friend_panel"
    behaviour: "FriendPanel"
    title: "好友"
    frameWidth: 1200
    frameHeight: 900

    Node {
        objectName: "controls"
        anchors.fill: parent

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            TabButton { objectName: "friends_tab"; group: "friends"; width: 300; icon: "friends"; text: "我的好友"; active: true }
            TabButton { objectName: "requests_tab"; group: "friends"; width: 300; icon: "mail"; text: "好友申请" }
        }
        ScrollList { objectName: "friends"; anchors { fill: parent; topMargin: 100; bottomMargin: 140 } }
        ErrorLabel { objectName: "error"; anchors { bottom: entry.top } height: 56 }
        Row {
            id: entry
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
            InputField { objectName: "friend_name"; width: 560; icon: "user"; placeholder: "好友的用户名"; maximumLength: 64 }
            Button { objectName: "add_friend"; icon: "plus"; text: "添加" }
            SecondaryButton { objectName: "remove_friend"; icon: "trash"; text: "删除" }
        }
    }
    EmptyNotice { objectName: "empty"; anchors.verticalCenterOffset: -30; icon: "friends" }
    EmptyNotice { objectName: "local_notice"; anchors.verticalCenterOffset: -30; icon: "friends"; text: "本地账号没有好友列表\n使用联网账号即可添加好友、观战与切磋"; visible: false }
}
