import QtQuick
import Kit

// A UIPanel, hidden until it is shown. Name a subclass in `behaviour`.
Node {
    property real display_speed: 4

    behaviour: "UIPanel"
    anchors.fill: parent
}
