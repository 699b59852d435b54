import QtQuick
import Kit

// Places its active children, which should be of the cell size, in as many columns as its width holds.
Grid {
    readonly property string kind: "Grid"
    property string behaviour
    property real cellWidth: 240
    property real cellHeight: 336

    spacing: Theme.gap
    columns: Math.max(1, Math.floor((width + spacing) / (cellWidth + spacing)))
    leftPadding: Math.max(0, (width + spacing - columns * (cellWidth + spacing)) / 2)
}
