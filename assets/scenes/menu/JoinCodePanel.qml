import QtQuick
import Kit

Dialog {
    behaviour: "JoinCodePanel"
    title: "房间对战"
    frameWidth: 860
    frameHeight: 450

    Column {
        width: parent.width
        spacing: 34

        Label { width: parent.width; wrap: true; centered: true; text: "与好友输入同一个房间号，即可开始对局。\n房间号至少 3 位，不分大小写。" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            InputField { objectName: "code_field"; width: 420; height: 88; size: 44; centered: true; maximumLength: 12; placeholder: "房间号" }
            SecondaryButton { objectName: "randomize"; height: 88; icon: "refresh"; text: "随机" }
        }
        Button { objectName: "join"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; text: "进入房间" }
    }
}
