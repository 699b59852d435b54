import QtQuick
import Kit

// A ScrollView around a CellGrid that is named by `grid` and carries a CardGrid.
ScrollView {
    default property alias cells: cellGrid.data
    property alias cellWidth: cellGrid.cellWidth
    property alias cellHeight: cellGrid.cellHeight
    property alias spacing: cellGrid.spacing
    property alias grid: cellGrid.objectName

    container: cellGrid
    naturalHeight: cellGrid.height

    CellGrid { id: cellGrid; behaviour: "CardGrid"; width: parent.width; topPadding: 12; bottomPadding: 12 }
}
