import QtQuick
import Kit

Dialog {
    behaviour: "AdRewardPanel"
    title: "畅玩次数不足"
    closes_itself: false
    frameWidth: 820
    frameHeight: 580

    Column {
        anchors.centerIn: parent
        spacing: 28

        Medallion {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            finish: "lacquer"

            Icon { anchors.centerIn: parent; name: "video"; size: 84; color: Theme.brightGold }
        }
        Heading { width: 700; centered: true; text: "观看一段视频，获得 10 次畅玩机会" }
        Label { width: 700; centered: true; muted: true; size: 26; text: "自建卡组每局消耗 1 次，免费卡组不限次数。" }
        Button { objectName: "watch_ad_btn"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; icon: "play"; text: "观看视频" }
    }
}
