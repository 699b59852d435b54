import QtQuick
import Kit

// One slot. The pads tile the mat, so that a drop anywhere on it finds one.
Node {
    id: root

    property bool own
    property int slot_type: own ? 5 : 7     // PlayerSelf, PlayerOpponent
    property int slot_x
    property int slot_y
    property bool occupied

    behaviour: "BoardSlot"

    Rectangle {
        anchors.centerIn: parent
        width: 168; height: 168; radius: 18
        color: "#40000000"
        border { width: 2; color: "#48d8b25a" }

        Label {
            anchors.centerIn: parent
            text: root.slot_y === 1 ? "前" : "后"
            size: 76
            color: Theme.gold
            opacity: 0.16
        }
    }
    Node {
        id: glow

        readonly property color tone: !root.own ? "#ff5a3c" : root.occupied ? "#ffe070" : "#70ff90"

        objectName: "glow"
        anchors.centerIn: parent
        width: root.occupied ? 196 : 172
        height: width

        Halo { spread: 22; corner: 20; color: glow.tone; opacity: root.occupied ? 1 : 0.4 }
        Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border { width: 4; color: glow.tone } }
    }
}
