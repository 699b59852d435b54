import QtQuick
import Kit
import "admin"

ToolScene {
    property string username: "admin"

    behaviour: "ChangePermission"
    title: "修改用户权限"
    frameHeight: 530

    Column {
        width: parent.width
        spacing: Theme.gap
        opacity: permission.visible ? 1 - permission.opacity : 1
        visible: opacity > 0

        Label { width: parent.width; centered: true; muted: true; text: "请先以管理员身份登录。" }
        Credentials {}
        Button { objectName: "login"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; text: "登录" }
    }
    Panel {
        id: permission
        objectName: "permission_panel"

        Column {
            width: parent.width
            spacing: Theme.gap

            Label { width: parent.width; centered: true; muted: true; text: "等级 10 及以上为管理员；不能修改自己的权限。" }
            InputField { objectName: "target_user"; width: parent.width; icon: "user"; placeholder: "要修改的用户名" }
            InputField { objectName: "target_level"; width: parent.width; icon: "star"; placeholder: "新的权限等级" }
            Button { objectName: "update"; anchors.horizontalCenter: parent.horizontalCenter; width: 360; text: "修改" }
        }
    }
    ErrorLabel { objectName: "status"; anchors.bottom: parent.bottom; size: Theme.body }
}
