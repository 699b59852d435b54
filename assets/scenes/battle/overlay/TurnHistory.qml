import QtQuick
import Kit

// What each seat did in its latest turn: two columns that grow downward.
Row {
    spacing: 4

    component Bar: Node {
        id: bar
        property bool is_opponent
        behaviour: "TurnHistoryBar"
        width: 62
        height: 660

        Plaque {
            width: parent.width
            height: 48 + lines.height
            finish: bar.is_opponent ? "lacquer" : "indigo"
            notch: 6
            edge: 2
            inlay: 0
            visible: lines.visibleChildren.length > 1
            Label { y: 6; width: parent.width; centered: true; size: 22; text: bar.is_opponent ? "对手" : "我方" }
        }
        Column {
            id: lines
            x: 5; y: 40
            spacing: 4
            Repeater {
                model: 11
                Node {
                    property bool hovered
                    property real hover_delay: 0.1
                    property int hover_text_size: 28
                    property real hover_width: 420
                    property real hover_height: 100
                    objectName: "history_line"
                    behaviour: "HoverTargetUI TurnHistoryLine"
                    width: 52
                    height: 52
                    visible: false

                    Picture { objectName: "card_img"; anchors.fill: parent; mode: "crop"; radius: 6 }
                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: "transparent"
                        border { color: parent.hovered ? "white" : Theme.darkGold; width: 2 }
                    }
                }
            }
        }
    }

    Bar { objectName: "own_history" }
    Bar { objectName: "opponent_history"; is_opponent: true }
}
