import QtQuick
import Kit

// One of `options`. Its list opens over the whole scene: downward, or upward where there is no room.
Node {
    id: root

    readonly property string kind: "Dropdown"
    property var options: []
    property int value
    property int size: Theme.body
    property bool open
    readonly property bool lightSurface: false

    function scene() {
        let item = root
        while (item.parent && !item.isScene)
            item = item.parent
        return item
    }

    width: 400
    height: 76
    opacity: enabled ? 1 : Theme.disabledOpacity
    onVisibleChanged: open = false
    onEnabledChanged: open = false

    Well { anchors.fill: parent; lit: root.open || opener.containsMouse }
    Label { x: 22; width: parent.width - 90; height: parent.height; size: root.size; text: root.options[root.value] ?? "" }
    Icon {
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        name: "down"
        size: 36
        color: Theme.gold
        rotation: root.open ? 180 : 0
    }
    MouseArea { id: opener; anchors.fill: parent; hoverEnabled: true; onClicked: root.open = root.options.length > 0 }

    Loader {
        active: root.open
        sourceComponent: Blocker {
            id: overlay

            readonly property string sortingLayer: "UI"
            readonly property point corner: root.mapToItem(parent, 0, 0)
            readonly property int rowHeight: 68

            z: 1000
            onClicked: root.open = false
            Component.onCompleted: parent = root.scene()

            Plaque {
                readonly property real under: overlay.corner.y + root.height + 4

                x: overlay.corner.x
                y: under + height <= overlay.height ? under : Math.max(0, overlay.corner.y - height - 4)
                width: root.width
                height: Math.min(root.options.length, 6.5) * overlay.rowHeight + 20
                notch: 8
                edge: 2
                inlay: 0

                ListView {
                    anchors { fill: parent; margins: 10 }
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.options
                    Component.onCompleted: positionViewAtIndex(root.value, ListView.Contain)
                    delegate: Rectangle {
                        id: row

                        required property int index
                        required property string modelData

                        width: ListView.view.width
                        height: overlay.rowHeight
                        radius: 6
                        color: index === root.value ? Theme.lacquer : chooser.containsMouse ? "#28d8b25a" : "transparent"

                        Label { x: 14; width: parent.width - 28; height: parent.height; size: root.size; text: row.modelData }
                        MouseArea {
                            id: chooser
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                root.value = row.index
                                root.open = false
                            }
                        }
                    }
                }
            }
        }
    }
}
