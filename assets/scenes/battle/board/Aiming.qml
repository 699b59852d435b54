import QtQuick
import Kit

// The dotted line and the sight that show while something is being aimed.
Item {
    anchors.fill: parent

    Node {
        property real dot_spacing: 0.3
        behaviour: "MouseLineFX"

        Node {
            property real speed: 40
            objectName: "tip"
            behaviour: "MouseFX"
            z: 1
            opacity: 0

            Glow { anchors.centerIn: parent; width: 110; height: 110 }
            Rectangle {
                anchors.centerIn: parent
                width: 30; height: 30; rotation: 45
                color: Theme.vermilion
                border { width: 4; color: Theme.brightGold }
            }
        }
    }
    Node {
        behaviour: "AimTargetFX"

        Picture {
            id: sight
            objectName: "fx"
            anchors.centerIn: parent
            width: 130; height: 130
            visible: false
            drawing: `<svg viewBox="-50 -50 100 100"><g fill="none" stroke-linecap="round">`
                + [["#16141a", 8], ["#ffd97a", 4]].map(([color, width]) =>
                    `<g stroke="${color}" stroke-width="${width}"><circle r="34"/>
                     <path d="M0-45V-24M0 45V24M-45 0H-24M45 0H24"/></g>`).join("") + `</g></svg>`

            RotationAnimation on rotation { from: 0; to: 360; duration: 5000; loops: Animation.Infinite; running: sight.visible }
        }
    }
}
