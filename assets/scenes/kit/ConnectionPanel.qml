import QtQuick
import Kit

Dialog {
    behaviour: "ConnectionPanel"
    title: "连接中断"
    closable: false
    frameWidth: 760
    frameHeight: 460

    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 10 }
    Label { y: 130; width: parent.width; centered: true; size: 34; text: "与服务器的连接已断开，正在重新连接..." }
    Button { objectName: "quit"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } text: "退出"; icon: "exit" }
}
