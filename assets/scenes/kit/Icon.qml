import QtQuick
import Kit

// One of art/ui/<name>.svg. The line icons are white, to be coloured.
Picture {
    property string name
    property real size: 48

    width: size
    height: size
    source: Theme.icon(name)
}
