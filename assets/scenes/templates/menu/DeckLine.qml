import QtQuick
import Kit

Node {
    id: root

    property string click_audio: "audio/click.ogg"
    property bool hovered
    property bool pressed
    // A saved deck has its count under its title, and the row that makes a deck has its title alone.
    readonly property bool stacked: !gem.visible && value.visible
    readonly property bool bare: !gem.visible && value.text === ""

    behaviour: "DeckLine"
    width: parent.width
    height: 104
    scale: pressed ? 0.98 : 1

    Plaque { anchors.fill: parent; finish: root.bare ? "jade" : "ink"; notch: 8; edge: 2; inlay: 0 }
    Picture { id: art; objectName: "image"; x: frame.visible ? 19 : 10; y: 10; width: frame.visible ? 54 : 84; height: frame.visible ? 80 : 84; mode: "crop"; radius: 5 }
    Picture { id: frame; objectName: "frame"; x: 14; y: 7; width: 64; height: 90; mode: "stretch" }
    Label {
        objectName: "title"
        x: root.bare ? 0 : art.visible ? 106 : 24
        y: root.stacked ? 10 : 0
        width: root.bare ? parent.width : parent.width - x - (gem.visible && value.visible ? 124 : 84)
        height: root.stacked ? 50 : parent.height
        size: 32
        bold: true
        centered: root.bare
    }
    Label {
        id: value
        objectName: "value"
        x: !root.stacked ? parent.width - 88 - width : art.visible ? 106 : 24
        y: root.stacked ? 56 : 34
        height: 36
        size: 28
        bold: true
    }
    StatGem { id: gem; objectName: "cost_icon"; label: "cost"; name: "mana"; x: parent.width - 82; y: 18; size: 68 }
    RoundButton { objectName: "delete_btn"; x: parent.width - 78; y: 20; size: 64; icon: "trash"; click_audio: "" }
    Rectangle { anchors { fill: parent; margins: 4 } radius: 8; color: "#18f7e3a1"; visible: root.hovered }
}
