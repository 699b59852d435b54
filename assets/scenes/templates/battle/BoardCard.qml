import QtQuick
import Kit
import "../../battle"

Node {
    id: root

    // How many ability buttons are in use, and how many of the badges stand for traits.
    property int button_count
    property int trait_count

    behaviour: "BoardCard BoardCardFX"
    width: 172
    height: 172

    component Mark: Medallion {
        property alias icon: picture.name
        width: 40; height: 40
        visible: false
        Icon { id: picture; anchors.centerIn: parent; size: 24 }
    }

    Halo { objectName: "card_shadow"; spread: 14; color: "black"; transform: Translate { y: 6 } }
    Dissolve {
        objectName: "kill_mat"
        anchors { fill: parent; margins: -24 }

        BoardCardFace {
            objectName: "face"
            anchors.centerIn: parent
            width: root.width
            enabled: false

            Rectangle { x: 14; y: 14; width: 144; height: 27; radius: 6; color: "#a816141a" }
            Label {
                objectName: "card_title"
                x: 14; y: 14; width: 144; height: 27
                size: 22
                color: Theme.brightGold
                centered: true
                shrink: true
            }
        }
    }
    Node { objectName: "attached_fx"; anchors.fill: parent }
    Node {
        objectName: "canvas"
        anchors.fill: parent

        Row {
            objectName: "status_group"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -23

            Repeater {
                model: 4
                Medallion {
                    required property int index
                    objectName: "badge"
                    width: 38; height: 38
                    finish: index < root.trait_count ? "ink" : "indigo"
                    Label { objectName: "Status Text"; anchors.fill: parent; size: 22; bold: true; centered: true }
                }
            }
        }
        StatGem { objectName: "armor_icon"; label: "armor"; name: "armor"; x: -18; y: 58; size: 54 }
        Node {
            objectName: "equipment"
            behaviour: "BoardCardEquip"
            x: 136; y: 52; width: 60; height: 60
            visible: false

            Medallion { anchors.fill: parent; finish: "gold" }
            Picture { objectName: "equip_sprite"; anchors { fill: parent; margins: 5 } mode: "crop"; radius: 25 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            spacing: -4
            Mark { objectName: "attack_mark"; icon: "sword"; finish: "jade" }
            Mark { objectName: "ability_mark"; icon: "star"; finish: "vermilion" }
        }
    }
    Repeater {
        model: 3
        AbilityButton {
            required property int index
            x: root.width / 2 + (index - root.button_count / 2) * (width + 8) + 4
            y: -height - 4
        }
    }
    Plaque {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2; width: 184; height: 38
        notch: 6; edge: 1.5; inlay: 0
        visible: root.button_count > 0
        Label { anchors.fill: parent; text: "拖到技能上施放"; size: 22; centered: true }
    }
}
