import QtQuick
import Kit

Panel {
    objectName: "mail_panel"
    behaviour: "MailPanel"

    Frame {
        anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 56; bottomMargin: 20 }
        width: 1400
        title: "邮箱"

        ScrollList { objectName: "mails"; anchors { fill: parent; bottomMargin: 16 } }
        Label { objectName: "list_status"; anchors.top: parent.bottom; anchors.topMargin: -10; width: parent.width; centered: true; color: Theme.brightGold }
        EmptyNotice { objectName: "empty"; icon: "mail"; text: "邮箱里空空如也"; visible: false }
        EmptyNotice { objectName: "local_notice"; icon: "mail"; text: "本地账号没有邮箱\n使用联网账号即可收取邮件与礼物"; visible: false }

        Frame {
            objectName: "detail"
            anchors.fill: parent
            finish: "paper"
            ornate: false
            padding: 36
            visible: false

            Heading { objectName: "detail_title"; width: parent.width }
            Label { objectName: "detail_sender"; y: 58; width: parent.width - 320; size: Theme.small; muted: true }
            Label { objectName: "detail_time"; y: 58; anchors.right: parent.right; size: Theme.small; muted: true }
            Divider { y: 96 }
            ScrollView {
                id: letter
                anchors { fill: parent; topMargin: 124; bottomMargin: 160 }
                Label { objectName: "detail_content"; width: letter.contentWidth; wrap: true; lineHeight: 1.25 }
            }
            Row {
                anchors { bottom: parent.bottom; bottomMargin: 100 }
                spacing: 12
                opacity: attachment.text ? 1 : 0
                Icon { name: "gift"; size: 44; color: Theme.lacquer }
                Heading { id: attachment; objectName: "detail_attachment"; width: 1100; height: 44; size: Theme.body }
            }
            SecondaryButton { id: back; objectName: "detail_back"; anchors.bottom: parent.bottom; icon: "back"; text: "返回" }
            ErrorLabel { objectName: "detail_error"; anchors { left: back.right; right: actions.left; verticalCenter: back.verticalCenter } width: undefined; size: Theme.body }
            Row {
                id: actions
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: Theme.gap
                SecondaryButton { objectName: "detail_delete"; icon: "trash"; text: "删除" }
                Button { objectName: "detail_claim"; icon: "gift"; text: "领取" }
            }
        }
    }
}
