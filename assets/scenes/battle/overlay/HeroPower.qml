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
    height: 100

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
            x: 16; y: 12; width: 76; height: 76
            mode: "crop"
            radius: 38
            material: power.exhausted || power.cooldown > 0 ? "grey" : ""
            Icon { anchors.centerIn: parent; name: "avatar_ring"; size: 84 }
        }
        Heading { objectName: "power_title"; x: 108; y: 12; width: 180; height: 44; size: 32; shrink: true }
        Label {
            x: 108; y: 56
            size: 22
            muted: !power.usable
            text: power.cooldown > 0 ? `吟唱中 (${power.cooldown})` : power.usable ? "点击发动" : "英雄技能"
        }
    }
}
