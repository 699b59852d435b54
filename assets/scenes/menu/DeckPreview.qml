import QtQuick
import Kit

// A row of the dearest cards of a deck.
Row {
    id: root

    property string behaviour: "DeckDisplay"
    property int faces: 5
    property real cardWidth: 170

    spacing: 14

    Repeater {
        model: root.faces
        CardFace { width: root.cardWidth; enabled: false }
    }
}
