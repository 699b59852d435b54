import QtQuick
import Kit

// The ways to play, over the chosen deck.
Panel {
    Item {
        anchors.centerIn: parent
        width: 1800
        height: 792

        Row {
            spacing: 24

            ModeTile {
                width: 480; height: 490
                art: "art/cards/nezha.svg"
                text: "人机对战"
                footer: 108
                pressable: false

                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                    spacing: 8

                    Button { objectName: "solo_simple"; width: 136; height: 72; size: 30; text: "简单"; finish: "jade" }
                    Button { objectName: "solo_medium"; width: 136; height: 72; size: 30; text: "普通"; finish: "indigo" }
                    Button { objectName: "solo_height"; width: 136; height: 72; size: 30; text: "困难" }
                }
            }
            ModeTile {
                objectName: "play_ranked"
                width: 450; height: 490
                art: "art/cards/erlang.svg"
                finish: "indigo"
                text: "天梯排位"
                caption: "与天下高手一决高下"
            }
            ModeTile {
                objectName: "play_adventure"
                width: 450; height: 490
                art: "art/cards/wukong.svg"
                finish: "jade"
                text: "山海冒险"
                caption: "闯关夺宝，收服神将"
            }
            Column {
                spacing: 24

                ModeTile {
                    objectName: "play_code"
                    width: 348; height: 233
                    art: "art/cards/taijitu.svg"
                    finish: "ink"
                    text: "房间对战"
                    size: 40
                    footer: 22
                }
                ModeTile {
                    objectName: "open_tutorial"
                    width: 348; height: 233
                    art: "art/cards/fengshenbang.svg"
                    finish: "ink"
                    text: "新手教程"
                    size: 40
                    footer: 22
                }
            }
        }

        Frame {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 280
            ornate: false
            padding: 18

            Node {
                objectName: "deck_preview"
                behaviour: "DeckDisplay"
                anchors.fill: parent

                Label { objectName: "card_count"; x: 400; y: 22; width: 130; height: 56; horizontalAlignment: Text.AlignRight }
                DeckPreview { behaviour: ""; x: 620; anchors.verticalCenter: parent.verticalCenter; cardWidth: 174; spacing: 52 }
            }
            Heading { x: 40; y: 22; height: 56; size: 42; text: "出战卡组" }
            Dropdown { objectName: "deck_selector"; behaviour: "DropdownValue DeckSelector"; x: 40; y: 90; width: 490; size: 34 }
            Label { objectName: "hub_plays"; x: 42; y: 180; size: 26; color: Theme.success }
        }
    }
}
