import QtQuick
import Kit

Dialog {
    id: root

    component Figure: Well {
        property alias label: value.objectName
        property alias caption: caption.text

        width: 236
        height: 140

        Heading { id: value; y: 20; x: 8; width: parent.width - 16; height: 60; size: Theme.title; centered: true; shrink: true }
        Label { id: caption; y: 90; width: parent.width; size: Theme.small; centered: true; muted: true }
    }

    objectName: "player_panel"
    behaviour: "PlayerPanel"
    title: "个人资料"
    frameWidth: 1240
    frameHeight: 790

    Avatar { objectName: "avatar"; size: 200 }
    Heading { objectName: "player_name"; x: 236; y: 36; width: 520; size: 56 }
    Row {
        x: 236; y: 124
        spacing: 12
        Icon { name: "xp"; size: 44 }
        Label { height: 44; text: "等级"; muted: true }
        Heading { objectName: "player_level"; height: 44 }
    }
    Grid {
        y: 236
        columns: 3
        spacing: Theme.gap
        Figure { label: "elo"; caption: "天梯积分" }
        Figure { label: "winrate"; caption: "胜率" }
        Figure { label: "cards_all"; caption: "收藏" }
        Figure { label: "victories"; caption: "胜场" }
        Figure { label: "defeats"; caption: "败场" }
    }
    Cardback { objectName: "cardback"; anchors.right: parent.right; y: 36; width: 356 }
    Row {
        objectName: "buttons"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 12
        SecondaryButton { objectName: "change_avatar"; width: 216; size: Theme.body; text: "更换头像" }
        SecondaryButton { objectName: "change_cardback"; width: 216; size: Theme.body; text: "更换卡背" }
        SecondaryButton { objectName: "open_friends"; width: 216; size: Theme.body; text: "好友" }
        SecondaryButton { objectName: "sell_duplicates"; width: 216; size: Theme.body; text: "出售重复卡" }
        Button { objectName: "account"; width: 216; size: Theme.body; text: "账号设置" }
    }

    // Beside the frame rather than in it, so that they cover the whole screen.
    Dialog {
        objectName: "avatar_panel"
        parent: root
        title: "选择头像"
        frameWidth: 960
        frameHeight: 560

        ScrollGrid {
            anchors.fill: parent
            cellWidth: 180; cellHeight: 180; spacing: 28
            Repeater { model: 16; Avatar { size: 180; visible: false } }
        }
    }
    Dialog {
        objectName: "cardback_panel"
        parent: root
        title: "选择卡背"
        frameWidth: 1020
        frameHeight: 540

        ScrollGrid {
            anchors.fill: parent
            cellWidth: 270; cellHeight: 378; spacing: 36
            Repeater { model: 9; Cardback { width: 270; visible: false } }
        }
    }
    Dialog {
        objectName: "edit_panel"
        parent: root
        behaviour: "AccountEditor"
        title: "账号设置"
        frameWidth: 900
        frameHeight: fields.height + 124

        Column {
            id: fields
            width: parent.width
            spacing: 14

            Label { text: "邮箱"; size: Theme.small; muted: true }
            InputField { objectName: "email"; width: parent.width; icon: "mail" }
            Label { text: "密码"; size: Theme.small; muted: true }
            InputField { objectName: "password_previous"; width: parent.width; icon: "lock"; password: true; placeholder: "当前密码" }
            InputField { objectName: "password_new"; width: parent.width; icon: "lock"; password: true; placeholder: "新密码" }
            InputField { objectName: "password_confirm"; width: parent.width; icon: "lock"; password: true; placeholder: "再次输入新密码（须一致）" }
            ErrorLabel { objectName: "edit_error"; height: 52 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                SecondaryButton { objectName: "change_email"; width: 230; size: Theme.body; text: "修改邮箱" }
                SecondaryButton { objectName: "change_password"; width: 230; size: Theme.body; text: "修改密码" }
                Button { objectName: "resend"; width: 280; size: Theme.body; text: "重发验证邮件" }
                Button { objectName: "confirm"; width: 320; text: "确认" }
            }
        }
    }
}
