import QtQuick
import Kit

ListRow {
    behaviour: "MailLine"
    width: parent ? parent.width : 0
    height: 148

    Medallion {
        x: 24; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96
        finish: unread.visible ? "lacquer" : "ink"

        Icon { anchors.centerIn: parent; name: "mail"; size: 52; color: Theme.brightGold }
        Badge { id: unread; objectName: "unread"; x: 72 }
    }
    Heading { objectName: "title"; x: 144; y: 16; width: parent.width - 460; size: 34 }
    Label { objectName: "preview"; x: 144; y: 64; width: parent.width - 460; size: 26 }
    Row {
        x: 144; y: 104
        spacing: Theme.gap
        Label { objectName: "sender"; width: Math.min(implicitWidth, 500); size: 22; muted: true }
        Label { objectName: "age"; size: 22; muted: true }
    }
    Icon { objectName: "attachment"; x: parent.width - 280; anchors.verticalCenter: parent.verticalCenter; name: "gift"; size: 56; color: Theme.gold }
    Button { objectName: "claim"; x: parent.width - 204; anchors.verticalCenter: parent.verticalCenter; width: 180; text: "领取" }
}
