import QtQuick
import Kit

// A small board. Its columns, from the left, are 0 and 1 (the player's back and front) and 2 and 3 (the
// opponent's front and back). `pieces` lists {card, column, row}.
Item {
    id: root

    property var pieces: []
    property int opponentHp: 20
    readonly property point opponent: Qt.point(962, 350)

    // The centre of a slot, moved sideways by `dx`.
    function slot(column, row, dx = 0) {
        return Qt.point([232, 388, 652, 808][column] + dx, 190 + 160 * row)
    }

    anchors.fill: parent

    Repeater {
        model: 12
        Rectangle {
            required property int index
            readonly property point at: root.slot(index % 4, Math.floor(index / 4))

            x: at.x - 68; y: at.y - 68; width: 136; height: 136
            radius: 14
            color: index % 4 < 2 ? "#80215546" : "#805a1512"
            border { color: "#b0d8b25a"; width: 2 }
        }
    }
    Repeater {
        model: ["后排", "前排", "前排", "后排"]
        Note {
            required property int index
            required property string modelData

            at: Qt.point(root.slot(index, 0).x, 78)
            text: modelData
        }
    }
    Repeater {
        model: [{ name: "我方", art: "yutu", x: 78 }, { name: "对手", art: "xuanwu", x: root.opponent.x }]
        Picture {
            id: portrait

            required property int index
            required property var modelData

            x: modelData.x - 58; y: 292; width: 116; height: 116
            source: "art/avatars/" + modelData.art + ".svg"
            radius: 58

            Icon { anchors.centerIn: parent; name: "avatar_ring"; size: 126 }
            Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 } size: 30; outlined: true; text: portrait.modelData.name }
            StatGem { x: 22; y: 96; name: "hp"; text: portrait.index ? root.opponentHp : 20 }
        }
    }
    Repeater {
        model: root.pieces
        BoardCardFace {
            required property var modelData
            readonly property string card: modelData.card

            behaviour: "ExampleCard"
            x: root.slot(modelData.column, modelData.row).x - 70
            y: root.slot(modelData.column, modelData.row).y - 70
            width: 140
            enabled: false
        }
    }
}
