import QtQuick
import Kit

// A frame on the right of the login screen, as tall as the column of its children.
Frame {
    id: root

    default property alias rows: column.data

    x: 1220
    y: (parent.height - height) / 2
    width: 600
    height: column.height + 132

    content: Column { id: column; width: parent.width; spacing: Theme.gap }
}
