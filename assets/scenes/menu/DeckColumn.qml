import QtQuick
import Kit

// The player's decks, or the editor of one.
Frame {
    id: root

    readonly property real errorRoom: error.text ? error.height : 0

    width: 436
    finish: "lacquer"
    ornate: false
    padding: 20

    Panel {
        objectName: "deck_list_panel"

        Heading { width: parent.width; height: 56; centered: true; text: "我的卡组" }
        Divider { y: 58 }
        ScrollList {
            list: "deck_lines"
            anchors { fill: parent; topMargin: 86; rightMargin: -20; bottomMargin: root.errorRoom + 88 }
            spacing: 8
        }
        Label {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 80
            size: 22
            wrap: true
            centered: true
            color: "#d9b9a0"
            text: "组满的卡组可在对战页选用\n点击卡牌可查看、购买或出售"
        }
    }
    Panel {
        objectName: "card_list_panel"

        InputField { objectName: "deck_title"; width: parent.width - 104; height: 70; icon: "edit"; placeholder: "阵容名称"; maximumLength: 24; selectAllOnFocus: true }
        Well {
            anchors.right: parent.right
            width: 96
            height: 70

            Label { objectName: "deck_quantity"; anchors { fill: parent; margins: 6 } size: 34; bold: true; centered: true; shrink: true }
        }
        ScrollList {
            list: "deck_card_lines"
            anchors { fill: parent; topMargin: 86; rightMargin: -20; bottomMargin: root.errorRoom + 88 }
            spacing: 8
        }
        Column {
            objectName: "empty_deck"
            anchors.centerIn: parent
            width: parent.width
            spacing: 16

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cards"; size: 110; color: Theme.gold; opacity: 0.6 }
            Label { width: parent.width; size: 26; wrap: true; centered: true; color: "#d9b9a0"; text: "点击左侧卡牌加入阵容\n点击阵容中的卡牌将其移出" }
            Label {
                property bool desktop: false

                behaviour: "DeviceVisibility"
                width: parent.width; size: 26; centered: true; color: "#d9b9a0"
                text: "点击放大镜查看卡牌"
            }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: 10

            RoundButton { objectName: "deck_back"; icon: "back"; size: 76 }
            Button { objectName: "save_deck"; width: 224; height: 76; text: "保存"; finish: "gold" }
            RoundButton { objectName: "delete_deck"; icon: "trash"; size: 76 }
        }
    }
    Well { anchors.fill: error; border.color: Theme.error; visible: error.text !== "" }
    ErrorLabel { id: error; objectName: "deck_error"; anchors { bottom: parent.bottom; bottomMargin: 84 } size: 24; padding: 6 }
}
