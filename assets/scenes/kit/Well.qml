import QtQuick
import Kit

// The sunken ground of a field.
Rectangle {
    property bool lit

    radius: 8
    color: Theme.well
    border { color: lit ? Theme.brightGold : Theme.darkGold; width: 2 }
}
