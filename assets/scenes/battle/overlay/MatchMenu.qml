import QtQuick
import Kit

Dialog {
    objectName: "menu_panel"
    title: "菜单"
    frameWidth: 700
    frameHeight: buttons.height + 160

    Column {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        spacing: 26
        Button { objectName: "menu_back"; width: 400; finish: "jade"; icon: "play"; text: "继续对局" }
        SecondaryButton { objectName: "menu_restart"; width: 400; icon: "refresh"; text: "重新开始" }
        Button { objectName: "menu_quit"; width: 400; icon: "exit"; text: "退出对局" }
    }
}
