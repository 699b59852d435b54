import QtQuick
import Kit

// Two centred lines for what went wrong; it keeps its room while empty.
Label {
    width: parent.width
    height: 64
    size: 26
    wrap: true
    shrink: true
    centered: true
    color: light ? Theme.vermilion : Theme.error
}
