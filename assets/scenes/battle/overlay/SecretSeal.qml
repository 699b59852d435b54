import QtQuick
import Kit

// A secret in play. It stamps itself on with "appear" and flares up with "reveal".
Node {
    objectName: "secret"
    behaviour: "SecretIconUI"
    width: 56
    height: 56
    visible: false

    function appear() { stamp.restart() }
    function reveal() { flare.restart() }
    function reset() { stamp.complete(); flare.complete() }

    Glow { id: light; anchors.centerIn: parent; width: 170; height: 170; color: Theme.brightGold; opacity: 0 }
    Medallion {
        id: seal
        anchors.fill: parent
        finish: "vermilion"
        Heading { anchors.centerIn: parent; text: "秘"; size: 28; font.letterSpacing: 0 }
    }

    NumberAnimation { id: stamp; target: seal; property: "scale"; from: 2.2; to: 1; duration: 300; easing.type: Easing.OutBack }
    ParallelAnimation {
        id: flare
        NumberAnimation { target: seal; property: "scale"; from: 1.7; to: 1; duration: 700 }
        NumberAnimation { target: light; property: "opacity"; from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
    }
}
