import QtQuick
import Kit

// Why an action was refused. The trigger "play" shakes it, holds it and fades it out.
Node {
    id: root
    property string warning_audio: "audio/warning.ogg"
    behaviour: "WarningText"
    width: 560
    height: 88

    function play() { show.restart() }

    Halo { spread: 22; color: "black" }
    Plaque { anchors.fill: parent; finish: "vermilion"; notch: 16 }
    Heading { objectName: "warning_text"; anchors.fill: parent; size: 42; color: "#fff4d8"; centered: true; outlined: true }

    SequentialAnimation {
        id: show
        NumberAnimation { target: root; property: "scale"; from: 1.25; to: 1; duration: 200; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 1700; easing.type: Easing.InExpo }
    }
}
