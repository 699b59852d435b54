import QtQuick
import Kit

// One adventure level: its picture, its reward and the dearest cards that it deals.
Clickable {
    id: root

    property string level
    property string art
    property string story

    behaviour: "LevelUI"
    width: 544
    height: 390
    scale: pressed ? 0.98 : hovered ? 1.02 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

    Halo { color: "#c0f7e3a1"; visible: root.hovered }
    Plaque { anchors.fill: parent; finish: "indigo"; inlay: 0 }
    Picture {
        x: 14; y: 14; width: 250; height: parent.height - 28
        source: root.art
        mode: "crop"

        Rectangle { anchors.fill: parent; color: "transparent"; border { color: Theme.gold; width: 2 } }
    }
    Column {
        x: 280; y: 20; width: 248
        spacing: 4

        Label { objectName: "subtitle"; size: 22; color: Theme.gold; font.letterSpacing: 3 }
        Heading { objectName: "title"; width: parent.width; size: 44 }
        Label { width: parent.width; height: 92; size: 22; wrap: true; text: root.story }
        DeckPreview { objectName: "deck"; faces: 4; cardWidth: 92; spacing: -40 }
    }
    Icon { x: 278; y: 342; name: "coin"; size: 30 }
    Label { objectName: "reward"; x: 312; y: 340; width: 220; height: 34; size: 22; shrink: true; color: Theme.brightGold }
    Plaque {
        objectName: "completed"
        x: 26; y: 290; width: 170; height: 64
        rotation: -10
        finish: "vermilion"
        visible: false

        Heading { anchors.centerIn: parent; size: 34; text: "已通关" }
    }
}
