import QtQuick
import Kit

// Up to `capacity` icons: `value` full ones, then empty ones up to `max_value`.
Row {
    id: root

    readonly property string kitBehaviour: "IconBar"
    property string behaviour
    property int value
    property int max_value: 4
    property int capacity: 10
    property string sprite_full: "art/ui/mana.svg"
    property string sprite_empty: "art/ui/mana_empty.svg"
    property real size: 40

    spacing: 2

    Repeater {
        model: root.capacity
        Icon { objectName: "icon"; size: root.size }
    }
}
