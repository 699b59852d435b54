import QtQuick
import Kit

// The filters, the cards and the decks, side by side.
Panel {
    property string add_audio: "audio/card_pick.ogg"

    behaviour: "CollectionPanel"

    Rectangle { anchors.fill: parent; color: "#e00c0a10" }
    CollectionFilters {
        id: filters
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 16 }
    }
    Frame {
        anchors { left: filters.right; right: decks.left; top: filters.top; bottom: filters.bottom; leftMargin: 10; rightMargin: 10 }
        ornate: false
        padding: 8

        ScrollView {
            property real cell_width: 250
            property real cell_height: 388
            property real spacing: 4

            objectName: "grid"
            behaviour: "CollectionGrid"
            anchors { fill: parent; leftMargin: 16 }

            Node { objectName: "origin"; y: 6 }
        }
        Column {
            objectName: "no_cards"
            anchors.centerIn: parent
            width: parent.width
            spacing: 14
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "search"; size: 120; color: Theme.darkGold }
            Heading { width: parent.width; centered: true; text: "没有符合条件的卡牌" }
            Label { width: parent.width; centered: true; muted: true; size: 26; text: "换个关键词，或少选几项筛选试试" }
        }
    }
    DeckColumn {
        id: decks
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 16 }
    }
}
