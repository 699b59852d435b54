import QtQuick
import Kit

Column {
    width: parent.width
    spacing: Theme.gap

    InputField { objectName: "username"; width: parent.width; icon: "user"; placeholder: "用户名" }
    InputField { objectName: "password"; width: parent.width; icon: "lock"; placeholder: "密码"; password: true }
}
