import QtQuick
import Kit

// A card of the picker's strip, which takes the pointer in its place.
CardFace {
    behaviour: "CardSelectorCard"
    width: 380
    enabled: false
}
