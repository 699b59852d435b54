import QtQuick
import Kit
import "login"

Scene {
    property string music: "audio/music_menu.ogg"
    property string default_avatar: "玉兔"

    behaviour: "LoginMenu"
    backdrop: "art/backdrops/login.svg"

    Node { behaviour: "DataLoader" }
    Sparks { anchors.fill: parent; rate: 7; lifeMs: 6000; size: 22; speed: 26; spread: 40 }

    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        TitleLogo { x: 90; y: 90 }

        Panel {
            objectName: "login_panel"

            FormFrame {
                id: loginForm
                title: "登录"

                FormField { objectName: "login_user"; icon: "user"; placeholder: password.visible ? "用户名或邮箱" : "输入名号" }
                FormField { id: password; objectName: "login_password"; icon: "lock"; password: true; placeholder: "密码" }
                Button { objectName: "login_button"; width: parent.width; text: "进入游戏" }
                Button { objectName: "offline_login_button"; width: parent.width; finish: "jade"; text: "游客登录" }
                Column {
                    objectName: "login_bottom"
                    spacing: Theme.gap

                    Divider { width: 504 }
                    Row {
                        spacing: Theme.gap

                        SecondaryButton { objectName: "switch_register"; width: 242; size: 30; text: "注册账号" }
                        SecondaryButton { objectName: "switch_reset"; width: 242; size: 30; text: "忘记密码" }
                    }
                    Button { objectName: "steam_login_button"; width: 504; finish: "ink"; size: 30; text: "Steam 登录" }
                }
            }
        }

        Panel {
            id: registration
            objectName: "register_panel"

            FormFrame {
                id: registerForm
                title: "注册"

                FormField { objectName: "register_username"; icon: "user"; placeholder: "用户名" }
                FormField { objectName: "register_email"; icon: "mail"; placeholder: "邮箱" }
                FormField { objectName: "register_password"; icon: "lock"; password: true; placeholder: "密码" }
                FormField { objectName: "register_password_confirm"; icon: "lock"; password: true; placeholder: "再次输入密码" }
                Button { objectName: "register_button"; width: parent.width; text: "注册" }
                SecondaryButton { objectName: "switch_login"; width: parent.width; size: 30; text: "返回登录" }
            }
        }

        // What the form's request is doing, or why it failed.
        Item {
            readonly property Item form: registration.visible ? registerForm : loginForm

            x: form.x
            y: form.y + form.height + 12
            width: form.width
            height: 100

            Plaque { anchors.fill: parent; finish: "lacquer"; inlay: 0; visible: error.text !== "" }
            ErrorLabel { id: error; objectName: "error_msg"; x: 24; y: 10; width: parent.width - 48; height: 80; color: Theme.paper }
            Spinner { objectName: "loader"; anchors.centerIn: parent }
        }
    }

    RoundButton { objectName: "quit"; anchors { right: parent.right; top: parent.top; margins: 32 } icon: "exit"; text: "退出" }
    Label { objectName: "version"; anchors { right: parent.right; bottom: parent.bottom; margins: 20 } size: 22; outlined: true }

    RecoveryPanel {}
    BlackPanel { Spinner { anchors { right: parent.right; bottom: parent.bottom; margins: 60 } } }
}
