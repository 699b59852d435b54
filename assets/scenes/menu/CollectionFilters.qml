import QtQuick
import Kit

Frame {
    component Section: Item {
        property alias text: caption.text

        width: parent.width
        height: 40

        Heading { id: caption; anchors.bottom: parent.bottom; size: 26; color: Theme.gold }
        Rectangle { x: caption.width + 12; y: 24; width: parent.width - x; height: 1; color: Theme.darkGold }
    }
    component Team: IconButton {
        id: button

        group: "team"
        source: "art/icons/team_" + value + ".svg"
        size: 72

        Label { anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } size: 22; text: button.text }
    }
    component Filter: Checkbox { width: 152; height: 62; size: 26 }

    width: 352
    ornate: false
    padding: 24

    Column {
        width: parent.width
        spacing: 8

        InputField { objectName: "search"; width: parent.width; height: 66; size: 28; icon: "search"; placeholder: "搜索卡牌" }
        Dropdown {
            objectName: "sort_dropdown"
            width: parent.width; height: 66; size: 28
            options: ["按名称排序", "按攻击排序", "按生命排序", "按费用排序"]
        }

        Section { text: "阵营" }
        Row {
            objectName: "team_filters"
            height: 100
            spacing: 5

            Team { value: "tianting"; text: "天庭" }
            Team { value: "longgong"; text: "龙宫" }
            Team { value: "dahuang"; text: "大荒" }
            Team { value: "youming"; text: "幽冥" }
        }

        Section { text: "品质" }
        Grid {
            columns: 2

            Filter { objectName: "toggle_common"; text: "普通" }
            Filter { objectName: "toggle_uncommon"; text: "稀有" }
            Filter { objectName: "toggle_rare"; text: "史诗" }
            Filter { objectName: "toggle_mythic"; text: "传说" }
        }

        Section { text: "收藏" }
        Grid {
            columns: 2

            Filter { objectName: "toggle_owned"; text: "已拥有" }
            Filter { objectName: "toggle_not_owned"; text: "未拥有" }
            Filter { objectName: "toggle_foil"; text: "鎏金" }
        }
    }
    Well {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 64

        Label { x: 20; height: parent.height; size: 26; muted: true; text: "已收集" }
        Heading { objectName: "progress"; anchors { right: parent.right; rightMargin: 20 } height: parent.height; size: 30; font.letterSpacing: 0 }
    }
}
