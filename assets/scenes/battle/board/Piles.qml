import QtQuick
import Kit

// The shared deck and discard pile.
Node {
    behaviour: "BoardDeck HoverFX"
    width: 116
    height: 430

    component Count: Item {
        property alias title: caption.text
        property alias label: number.objectName
        width: parent.width

        Medallion {
            x: 30; y: 112; width: 56; height: 56
            Label { id: number; anchors.fill: parent; size: 28; bold: true; centered: true }
        }
        Label { id: caption; y: 168; width: parent.width; size: Theme.small; centered: true; outlined: true }
    }

    Node { objectName: "fx"; anchors.fill: parent; Glow { anchors { fill: parent; margins: -60 } opacity: 0.35 } }
    Repeater {
        model: 3
        Rectangle {
            required property int index
            x: 16 - 3 * index; y: 9 - 3 * index; width: 100; height: 140; radius: 8
            color: "#2a1512"
            border.color: Theme.darkGold
        }
    }
    Picture { objectName: "deck_render"; x: 7; width: 100; height: 140; source: "art/ui/cardback_default.svg" }
    Node {
        objectName: "discard_pile"
        y: 230; width: parent.width; height: 200

        Well {
            x: 8; width: 100; height: 140
            Picture {
                property string mat_urp: "grey"

                behaviour: "RPMat"
                anchors { fill: parent; margins: 4 }
                source: "art/ui/cardback_default.svg"
                opacity: 0.22
            }
            Icon { x: 22; y: 32; name: "cards"; size: 56; color: Theme.darkGold }
        }
    }
    Panel {
        objectName: "hover_panel"
        Count { title: "牌库"; label: "deck_value" }
        Count { y: 230; title: "弃牌堆"; label: "discard_value" }
    }
}
