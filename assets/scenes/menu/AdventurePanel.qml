import QtQuick
import Kit

Dialog {
    behaviour: "AdventurePanel"
    title: "山海冒险"
    frameWidth: 1790
    frameHeight: 970

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 22

        LevelTile { level: "level1"; art: "art/cards/leizhenzi.svg"; story: "昆仑山下精怪作乱，且拿它们试试身手。" }
        LevelTile { level: "level2"; art: "art/cards/aoguang.svg"; story: "龙宫神兵无数，披挂齐整才好开战。" }
        LevelTile { level: "level3"; art: "art/cards/wuchang.svg"; story: "黄泉路上迷雾重重，步步都是埋伏。" }
        LevelTile { level: "level4"; art: "art/cards/xingtian.svg"; story: "身后便是怒海，唯有死战才有生路。" }
        LevelTile { level: "level5"; art: "art/cards/jinwu.svg"; story: "十日并出，草木皆焦，谁来挽弓？" }
        LevelTile { level: "level6"; art: "art/cards/chiyou.svg"; story: "兵主蚩尤陈兵涿鹿，天下在此一战。" }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -12 }
        size: Theme.small
        muted: true
        text: "冒险使用关卡自带的角色与牌库，不消耗畅玩次数。奖励只在首次通关时发放。"
    }
}
