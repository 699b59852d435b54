import QtQuick
import Kit

CardFace {
    property string card

    behaviour: "ExampleCard"
    enabled: false
}
