import QtQuick
import Kit

// An ornamented surface ("ink", "paper", "lacquer" or "indigo") that stops the pointer. Its children fill the
// area within `padding`, below the title if there is one.
Node {
    id: root

    default property alias content: area.data
    readonly property Item container: area
    property string finish: "ink"
    property alias title: plate.text
    // The name by which a behaviour finds the title's Text.
    property alias titleLabel: plate.label
    property real padding: Theme.padding
    property bool ornate: true
    readonly property bool lightSurface: finish === "paper" || finish === "gold"

    width: 800
    height: 600

    Blocker {}
    Plaque { anchors.fill: parent; finish: root.finish; notch: root.ornate ? 16 : 10; inlay: root.ornate ? 8 : 0 }
    Repeater {
        model: root.ornate ? 4 : 0
        Icon {
            required property int index
            x: index === 0 || index === 3 ? 24 : root.width - size - 24
            y: index < 2 ? 24 : root.height - size - 24
            rotation: 90 * index
            name: "corner"
            size: 44
            color: "#70b8954a"
        }
    }
    TitlePlate { id: plate; anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 + 4; visible: text !== "" }
    Item {
        id: area
        anchors { fill: parent; margins: root.padding; topMargin: root.title ? Math.max(root.padding, 76) : root.padding }
    }
}
