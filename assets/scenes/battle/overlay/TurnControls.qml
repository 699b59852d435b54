import QtQuick
import Kit

// The turn's number, the seconds left in it, and the button that ends it.
Item {
    width: 296
    height: 215

    Plaque {
        y: 22; width: clock.visible ? 230 : parent.width; height: 60
        notch: 10
        inlay: 0
        Heading { objectName: "turn_count"; width: clock.visible ? 196 : parent.width; height: parent.height; size: 30; centered: true }
    }
    Medallion {
        id: clock
        property bool urgent
        objectName: "timeout_animator"
        x: 192; width: 104; height: 104
        finish: urgent ? "vermilion" : "ink"

        function pulse() { beat.restart() }

        Label { objectName: "turn_timer"; anchors.centerIn: parent; size: 42; bold: true; outlined: true }
        NumberAnimation { id: beat; target: clock; property: "scale"; from: 1.4; to: 1; duration: 450; easing.type: Easing.OutCubic }
    }
    Item {
        y: 114; width: parent.width; height: 100
        Halo { spread: 16; visible: endTurn.enabled }
        Button { id: endTurn; objectName: "end_turn"; anchors.fill: parent; finish: "gold"; size: 42; text: "结束回合" }
    }
}
