import QtQuick
import Kit

// A ScrollView that stacks its active children. `list` names the column, for a behaviour that needs it.
ScrollView {
    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias list: column.objectName

    container: column
    naturalHeight: column.height

    Column { id: column; width: parent.width; spacing: 12 }
}
