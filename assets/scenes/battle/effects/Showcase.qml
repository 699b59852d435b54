import QtQuick
import Kit

// Slides what was played in from its player's side, holds it there to be read, and lets it go.
Effect {
    id: root

    property bool own
    property color light: Theme.gold
    default property alias content: holder.data
    readonly property int side: own ? -1 : 1

    durationMs: own ? 1300 : 2400

    Item {
        id: holder
        x: root.side * (660 + 420 * (1 - root.burst(0, 0.16)))
        y: 190 - 60 * root.span(0.86, 1)
        rotation: root.side * 16 * (1 - root.burst(0, 0.2))
        opacity: Math.min(root.span(0, 0.08), 1 - root.span(0.86, 1))

        Glow { anchors.centerIn: parent; width: 640; height: 760; color: root.light; opacity: 0.7 }
        Scatter { t: root.span(0.08, 0.7); shape: "star"; count: 14; size: 44; reach: 330; spin: 90 }
    }
}
