import QtQuick
import Kit

// A node of a World whose centre is authored in world units, y up.
Node {
    property real worldX
    property real worldY

    x: (parent.width - width) / 2 + worldX * Theme.worldUnit
    y: (parent.height - height) / 2 - worldY * Theme.worldUnit
}
