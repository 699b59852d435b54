import QtQuick
import Kit

// A character in its bar: picture, name, cost, attack and health.
Node {
    readonly property real u: width / 100

    behaviour: "CharacterLine"
    height: 148 * u

    Halo {
        id: highlight
        objectName: "highlight"
        spread: 12; corner: 8
        opacity: 0.5
        visible: false
    }
    Node {
        objectName: "face"
        behaviour: "CardUI"
        anchors.fill: parent
        enabled: false

        Picture { objectName: "card_image"; anchors { fill: parent; margins: 2 } mode: "crop"; radius: 7 }
        Rectangle { x: 2; y: 86 * u; width: parent.width - 4; height: 26 * u; color: "#c816141a" }
        Label {
            objectName: "card_title"
            x: 4; y: 86 * u; width: parent.width - 8; height: 26 * u
            size: 21 * u
            color: Theme.brightGold
            centered: true
            shrink: true
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border { width: 3; color: highlight.visible ? Qt.tint(highlight.color, "#78ffffff") : Theme.gold }
        }
        StatGem { objectName: "cost_icon"; label: "cost"; name: "mana"; x: -5; y: -7; size: 46 * u }
        StatGem { objectName: "attack_icon"; label: "attack"; name: "attack"; x: -3; y: 110 * u; size: 44 * u }
        StatGem { objectName: "hp_icon"; label: "hp"; name: "hp"; x: 56 * u + 3; y: 110 * u; size: 44 * u }
    }
    Rectangle { objectName: "gray_overlay"; anchors { fill: parent; margins: -4 } radius: 10; color: "#b016141a" }
    Label {
        objectName: "revive_turns_text"
        y: 22 * u; width: parent.width; height: 64 * u
        size: 58 * u
        bold: true
        centered: true
        outlined: true

        Label { y: 90 * u - 2; width: parent.width; text: "回合复活"; size: 21 * u; centered: true; outlined: true }
    }
}
