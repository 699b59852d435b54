import QtQuick
import Kit
import "../../packs"

Node {
    id: root

    property bool hovered
    property bool pressed

    behaviour: "PackUI"
    width: 440
    height: 768

    Plaque { anchors.fill: parent; notch: 16 }
    Glow { anchors.centerIn: cover; width: 430; height: 520; opacity: root.hovered ? 0.9 : 0.45 }
    Picture {
        id: cover
        objectName: "pack_img"
        x: 80; y: 36; width: 280; height: 426
        scale: root.pressed ? 0.98 : root.hovered ? 1.04 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
    }
    PackCount { objectName: "quantity_bar"; x: 320; y: 26 }
    Heading { objectName: "pack_title"; x: 30; y: 472; width: 380; height: 60; size: 42; centered: true; shrink: true }
    Label { objectName: "desc"; x: 24; y: 534; width: 392; height: 104; size: 24; wrap: true; centered: true; shrink: true; muted: true }
    Plaque {
        x: 70; y: 648; width: 300; height: Theme.controlHeight
        finish: "vermilion"

        CoinAmount { label: "price"; anchors.centerIn: parent; size: 36 }
    }
}
