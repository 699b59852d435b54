import QtQuick
import Kit

// Fills its parent and names the layer of what is in it, for Hits::IsOverLayer.
Node {
    property string sortingLayer: "UI"

    anchors.fill: parent
}
