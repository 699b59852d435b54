import QtQuick
import Kit

Dialog {
    behaviour: "RecoveryPanel"
    title: "找回密码"
    closable: false
    frameWidth: 760
    frameHeight: secondStep.visible ? 640 : 500

    Column {
        width: parent.width
        spacing: Theme.gap
        visible: !secondStep.visible

        Label { width: parent.width; height: 90; wrap: true; centered: true; text: "输入注册时使用的邮箱，\n我们会向它发送验证码。" }
        FormField { objectName: "reset_email"; icon: "mail"; placeholder: "邮箱" }
        ErrorLabel { objectName: "reset_error" }
        Row {
            spacing: 24

            SecondaryButton { objectName: "reset_back"; width: 320; text: "返回" }
            Button { objectName: "reset"; width: 320; text: "发送验证码" }
        }
    }
    Panel {
        id: secondStep
        objectName: "confirm_panel"

        Column {
            width: parent.width
            spacing: Theme.gap

            Label { width: parent.width; centered: true; text: "验证码已发送，请查看邮箱。" }
            FormField { objectName: "confirm_code"; icon: "mail"; placeholder: "验证码" }
            FormField { objectName: "confirm_password"; icon: "lock"; password: true; placeholder: "新密码" }
            FormField { objectName: "confirm_pass_confirm"; icon: "lock"; password: true; placeholder: "再次输入新密码" }
            ErrorLabel { objectName: "confirm_error" }
            Row {
                spacing: 24

                SecondaryButton { objectName: "confirm_back"; width: 320; text: "返回" }
                Button { objectName: "confirm"; width: 320; text: "重设密码" }
            }
        }
    }
}
