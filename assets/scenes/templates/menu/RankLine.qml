import QtQuick
import Kit

ListRow {
    readonly property string medal: ({ "1": "gold", "2": "paper", "3": "vermilion" })[ranking.text] ?? ""

    behaviour: "RankLine"
    width: parent ? parent.width : 0
    height: 72
    click_audio: ""

    Medallion { anchors.centerIn: ranking; width: 60; height: 60; finish: medal || "ink"; visible: medal !== "" }
    Label {
        id: ranking
        objectName: "ranking"
        width: 140; height: parent.height
        centered: true; bold: true
        color: medal === "gold" || medal === "paper" ? Theme.ink : Theme.paper
    }
    Label { objectName: "player"; x: 170; width: parent.width - 600; height: parent.height }
    Heading { objectName: "elo"; x: parent.width - 420; width: 200; height: parent.height; centered: true; size: Theme.body }
    Label { objectName: "winrate"; x: parent.width - 220; width: 200; height: parent.height; centered: true }
}
