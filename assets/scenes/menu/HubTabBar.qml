import QtQuick
import Kit

// Its children are the HubTabs.
HubBar {
    default property alias tabs: row.data

    Row { id: row; anchors { centerIn: parent; verticalCenterOffset: 4 } spacing: 16 }
    Label {
        objectName: "hub_version"
        anchors { right: parent.right; bottom: parent.bottom; margins: 14 }
        size: 20
        muted: true
    }
}
