import QtQuick
import Kit
import "../templates/menu"

Panel {
    objectName: "leaderboard_panel"
    behaviour: "LeaderboardPanel"

    Frame {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 56; bottomMargin: 20 }
        width: 1240
        title: "天梯榜"

        Item {
            width: ranks.contentWidth
            visible: !notice.visible
            Label { x: 0; width: 140; centered: true; muted: true; size: Theme.small; text: "名次" }
            Label { x: 170; muted: true; size: Theme.small; text: "玩家" }
            Label { x: parent.width - 420; width: 200; centered: true; muted: true; size: Theme.small; text: "积分" }
            Label { x: parent.width - 220; width: 200; centered: true; muted: true; size: Theme.small; text: "胜率" }
        }
        ScrollList { id: ranks; objectName: "ranks"; anchors { fill: parent; topMargin: 42; bottomMargin: mine.visible ? 100 : 0 } spacing: 8 }
        Divider { anchors.bottom: mine.top; anchors.bottomMargin: 6; visible: mine.visible }
        RankLine { id: mine; objectName: "my_line"; anchors.bottom: parent.bottom; width: ranks.contentWidth; visible: false }
        EmptyNotice { objectName: "empty"; icon: "trophy"; text: "榜上还没有人，打一场排位赛吧"; visible: false }
        EmptyNotice { id: notice; objectName: "local_notice"; icon: "trophy"; text: "本地账号不参加排名\n使用联网账号即可查看天梯榜"; visible: false }
    }
}
