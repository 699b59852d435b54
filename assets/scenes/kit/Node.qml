import QtQuick
import Kit

// An item that can carry behaviours: their class names, separated by spaces.
Item {
    property string behaviour
    // The behaviours that a kit component brings along.
    property string kitBehaviour
}
