import QtQuick
import Kit

// One player's half of the mat: the front row at the divide, the back row behind it.
Item {
    id: root

    property bool own
    // It is this side's turn.
    property bool lit
    readonly property color tone: own ? Theme.jade : Theme.vermilion
    readonly property int header: 44

    width: 490
    height: parent.height

    Item {
        anchors { fill: parent; leftMargin: root.own ? 0 : 5; rightMargin: root.own ? 5 : 0 }

        Rectangle {
            anchors.fill: parent
            radius: 18
            border { width: root.lit ? 3 : 2; color: root.lit ? Theme.brightGold : "#708a6a30" }
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: root.own ? 0 : 1; color: "#90100e14" }
                GradientStop { position: root.own ? 1 : 0; color: Qt.alpha(Qt.darker(root.tone, 2.2), 0.72) }
            }
        }
        Rectangle { x: 20; y: root.header; width: parent.width - 40; height: 1; color: Theme.gold; opacity: 0.3 }
    }
    Repeater {
        model: 2
        Item {
            id: row

            required property int index
            readonly property bool front: index === 0

            x: front === root.own ? width : 0
            width: root.width / 2

            Label {
                width: parent.width; height: root.header
                text: (root.own ? "我方" : "敌方") + (row.front ? "前排" : "后排")
                size: 26
                color: row.front ? Theme.brightGold : Theme.muted
                font.letterSpacing: 4
                bold: row.front
                centered: true
            }
            Repeater {
                model: 3
                SlotPad {
                    required property int index
                    y: root.header + index * height
                    width: row.width
                    height: (root.height - root.header) / 3
                    own: root.own
                    slot_x: index + 1
                    slot_y: row.index + 1
                }
            }
        }
    }
}
