import QtQuick
import Kit

// The hero and the button of its power, lit while the viewer can use it.
Clickable {
    id: root
    property bool opponent

    objectName: "hero"
    behaviour: "HeroUI"
    click_audio: opponent ? "" : "audio/click.ogg"
    width: 300
    height: 112

    Node {
        id: power
        property bool usable
        property bool exhausted
        property int cooldown
        objectName: "power"
        anchors.fill: parent
        scale: usable && root.pressed ? 0.96 : 1
        visible: false

        Halo { spread: 14; color: "#70ff90"; opacity: root.hovered ? 1 : 0.7; visible: power.usable }
        Plaque { anchors.fill: parent; finish: power.usable ? "jade" : "ink"; notch: 10; inlay: 0 }
        Picture {
            objectName: "power_image"
            x: 16; y: 18; width: 76; height: 76
            mode: "crop"
            radius: 38
            material: power.exhausted || power.cooldown > 0 ? "grey" : ""
            Icon { anchors.centerIn: parent; name: "avatar_ring"; size: 84 }
            Label { anchors.centerIn: parent; text: power.cooldown || ""; size: 52; bold: true; outlined: true }
        }
        Heading { objectName: "power_title"; x: 102; y: 8; width: 186; height: 38; size: 28; shrink: true }
        Label { objectName: "power_desc"; x: 102; y: 46; width: 190; height: 58; size: 20; wrap: true; shrink: true; muted: !power.usable }
    }
}
