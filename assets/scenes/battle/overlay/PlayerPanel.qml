import QtQuick
import Kit

// One seat: name, portrait with hp and secrets, mana and hero power. The portrait lies over the seat's zone.
Node {
    id: root
    property bool is_opponent
    property bool acting
    property bool observed
    property string avatar_dead: "art/ui/avatar_dead.svg"
    property string dead_fx: "CardDestroy"
    property string dead_audio: "audio/card_destroy.ogg"
    readonly property color turnColor: is_opponent ? "#ff6a50" : "#ffe28a"

    behaviour: "PlayerUI"
    width: 300
    height: 530

    Item {
        anchors.fill: portrait
        opacity: root.acting ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Halo { spread: 26; corner: 95; color: root.turnColor }
    }
    Avatar { id: portrait; objectName: "avatar"; x: 55; y: 55; size: 190; click_audio: "" }

    Plaque {
        x: 20; width: 260; height: 52
        finish: root.is_opponent ? "lacquer" : "indigo"
        inlay: 0
        Label { objectName: "pname"; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } size: 28; bold: true; centered: true; shrink: true }
    }
    Plaque {
        x: 60; y: -44; width: 180; height: 46
        finish: root.is_opponent ? "vermilion" : "gold"
        notch: 8
        inlay: 0
        opacity: root.acting ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        Label {
            anchors.centerIn: parent
            text: root.observed ? "行动中" : root.is_opponent ? "对手回合" : "你的回合"
            color: root.is_opponent ? "#fff4d8" : "#3f0d0d"
            size: 28
            bold: true
        }
    }

    Column {
        x: root.is_opponent ? 244 : 0
        y: 66
        spacing: 2
        Repeater { model: 3; SecretSeal {} }
    }

    Frame {
        y: 254; width: 300; height: 158
        ornate: false
        padding: 0

        component Stat: Item {
            property alias gem: gem.name
            property alias amount: gem.label
            property alias limit: limit.objectName
            property alias caption: caption.text
            y: 8

            StatGem { id: gem; size: 92 }
            Label { id: caption; x: 92; y: 14; size: 21; muted: true }
            Label { id: limit; x: 92; y: 42; size: 26; bold: true }
        }

        Stat { x: 8; gem: "hp"; amount: "hp_txt"; limit: "hp_max_txt"; caption: "生命" }
        Stat { x: 150; gem: "mana"; amount: "mana_txt"; limit: "mana_max_txt"; caption: "法力" }
        Well { x: 10; y: 106; width: 280; height: 40 }
        IconBar { objectName: "mana_bar"; anchors.horizontalCenter: parent.horizontalCenter; y: 111; size: 30; spacing: -3; max_value: 0 }
    }

    HeroPower { y: 420; opponent: root.is_opponent }
}
