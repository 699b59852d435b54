import QtQuick
import Kit

// The game's name, over a fan of its heroes.
Item {
    width: 1040
    height: 900

    Glow { x: -130; y: -170; width: 1300; height: 620; color: "#b0200c10" }
    Repeater {
        model: [
            { art: "aoguang", place: -2 }, { art: "jiuweihu", place: 2 }, { art: "erlang", place: -1 },
            { art: "nezha", place: 1 }, { art: "wukong", place: 0 }
        ]

        Item {
            id: hero

            required property var modelData

            x: 385 + 178 * modelData.place
            y: 400 + 21 * modelData.place * modelData.place
            width: 270
            height: 390
            rotation: 10 * modelData.place

            Halo { spread: 26; color: "#a0000000" }
            Plaque { anchors.fill: parent; finish: "lacquer"; inlay: 0 }
            Picture { anchors { fill: parent; margins: 13 } source: "art/cards/" + hero.modelData.art + ".svg"; mode: "crop" }
        }
    }
    Picture { y: 20; width: parent.width; height: 210; source: "art/ui/title.svg" }
    TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: 240; text: "山海封神 · 卡牌对决" }
}
