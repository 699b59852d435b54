import QtQuick
import Kit

// The target zone of a player; the portrait is drawn over its middle.
Node {
    property bool opponent

    behaviour: "BoardSlotPlayer PlayerAttackZone1"
    width: 300
    height: 300

    Node {
        objectName: "glow"
        anchors.fill: parent

        Glow { anchors.centerIn: parent; width: 480; height: 480; color: "#ff4a2c" }
        Rectangle {
            anchors.centerIn: parent
            width: 232; height: 232; radius: 116
            color: "#80ff4a2c"
            border { width: 6; color: "#ffb090" }
        }
    }
}
