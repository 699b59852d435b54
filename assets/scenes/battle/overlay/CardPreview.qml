import QtQuick
import Kit

// The enlarged card, with its notes on the outer side. It lets the pointer through.
Node {
    id: root
    property bool on_left
    behaviour: "CardPreviewUI"
    anchors.fill: parent
    enabled: false

    Panel {
        objectName: "preview_panel"
        display_speed: 10

        Item {
            id: card
            x: root.on_left ? 490 : 1000
            y: 160
            width: face.width
            height: face.height
            Halo { spread: 44; corner: 24; color: "black" }
            CardFace { id: face; objectName: "preview_card"; width: 430 }
        }
        Column {
            x: root.on_left ? card.x - width - 14 : card.x + card.width + 14
            y: card.y + 8
            width: 330
            spacing: 8

            Repeater {
                model: 5
                Node {
                    behaviour: "StatusLine"
                    width: 330
                    height: desc.y + desc.height + 18
                    visible: false

                    Plaque { anchors.fill: parent; notch: 10; inlay: 0 }
                    Heading { objectName: "title"; x: 20; y: 12; width: 290; size: 28 }
                    Label { id: desc; objectName: "desc"; x: 20; y: 52; width: 290; size: Theme.small; wrap: true }
                }
            }
        }
    }
}
