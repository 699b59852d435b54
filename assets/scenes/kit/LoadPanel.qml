import QtQuick
import Kit

Panel {
    readonly property string sortingLayer: "UI"

    behaviour: "LoadPanel"

    Rectangle { anchors.fill: parent; color: Theme.ink; Blocker {} }
    Glow { anchors.centerIn: emblem; width: 760; height: 760; color: "#607d1a17" }
    Icon { id: emblem; anchors { centerIn: parent; verticalCenterOffset: -90 } name: "emblem"; size: 150 }
    Spinner { anchors.centerIn: emblem; size: 300 }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: 150 }
        width: 720
        spacing: Theme.gap

        Divider {}
        Heading { objectName: "load_txt"; width: parent.width; height: 56; centered: true }
    }
}
