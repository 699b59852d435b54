import QtQuick
import Kit

Dialog {
    behaviour: "MatchmakingPanel"
    title: "匹配中"
    closable: false
    frameWidth: 720
    frameHeight: 600

    Column {
        anchors.centerIn: parent
        spacing: 24

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 190
            height: 190

            Glow { anchors.centerIn: parent; width: 300; height: 300; opacity: 0.4 }
            Spinner { objectName: "hub_loader"; size: 190 }
            Heading { objectName: "players"; anchors.centerIn: parent; size: 44 }
        }
        Label { objectName: "status"; width: 600; size: Theme.large; centered: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            visible: code.text !== ""

            Label { anchors.verticalCenter: parent.verticalCenter; muted: true; text: "房间号" }
            Heading { id: code; objectName: "code"; size: 52 }
        }
        SecondaryButton { objectName: "cancel"; anchors.horizontalCenter: parent.horizontalCenter; width: 320; text: "取消" }
    }
}
