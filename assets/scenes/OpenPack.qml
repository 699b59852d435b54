import QtQuick
import Kit
import "packs"

Scene {
    id: root

    // "idle", "empty", "dragging", "opening", "dealt" or "seen".
    property string stage: "idle"
    readonly property bool charged: stage === "dragging" || stage === "opening"
    readonly property bool dealt: stage === "dealt" || stage === "seen"
    readonly property var hints: ({
        idle: "向上拖动卡包，放入法阵开启",
        empty: "没有未开启的卡包，返回卡包页购买吧",
        dragging: "松手开启",
        opening: "正在开启……",
        dealt: "点击卡牌，将它翻开",
        seen: "点击任意处收下卡牌"
    })

    component Anchor: WorldNode {
        readonly property int ref_type: 4
        property int ref_index

        behaviour: "BoardRef"
        worldX: (ref_index - 2) * 3.25
        worldY: 0.6 - 0.08 * (ref_index - 2) * (ref_index - 2)
    }

    behaviour: "OpenPackMenu"
    // Behind the world rather than in it, so that it also fills the bars beside it on a screen of another shape.
    backdrop: "art/backdrops/terrace.svg"

    Node {
        property var game_music: ["audio/music_menu.ogg"]

        behaviour: "DataLoader SceneSettings"
    }

    World {
        WorldNode {
            worldY: 1.1
            opacity: root.dealt ? 0.2 : root.charged ? 1 : root.stage === "empty" ? 0.3 : 0.6
            scale: root.dealt ? 1.5 : root.charged ? 1.08 : 1
            Behavior on opacity { NumberAnimation { duration: 300 } }
            Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

            Glow { anchors.centerIn: parent; width: 900; height: 900; opacity: 0.55 }
            Rays { anchors.centerIn: parent; size: 1000; opacity: 0.6; visible: root.charged }
            Picture {
                anchors.centerIn: parent
                width: 520
                height: 520
                source: "art/ui/trigrams.svg"
                color: Theme.brightGold

                NumberAnimation on rotation { from: 360; to: 0; duration: 60000; loops: Animation.Infinite }
            }
        }
        Sparks { y: 700; width: 1920; height: 300; rate: 8; lifeMs: 6000; speed: 70; spread: 20; size: 18 }

        Anchor { ref_index: 0 }
        Anchor { ref_index: 1 }
        Anchor { ref_index: 2 }
        Anchor { ref_index: 3 }
        Anchor { ref_index: 4 }

        Heading {
            y: root.dealt ? 908 : 700
            width: parent.width
            size: 36
            centered: true
            outlined: true
            text: root.hints[root.stage]
        }
        Node {
            property real card_spacing: 240
            property real card_angle: 4
            property real card_offset_y: 8

            behaviour: "HandPackArea"
            anchors.fill: parent

            // The fan's middle lies half a spacing left of this point.
            Node { objectName: "hand_area"; x: 960 + parent.card_spacing / 2; y: 935 }
        }
        Node { objectName: "table"; anchors.fill: parent }
        Node { behaviour: "FXLayer"; anchors.fill: parent }
    }

    Layer {
        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: 30; text: "开启卡包" }
        SecondaryButton { objectName: "back"; x: 84; y: 32; icon: "back"; text: "返回" }
        Plaque {
            anchors { centerIn: parent; verticalCenterOffset: -120 }
            width: 800
            height: 110
            opacity: error.text !== "" && !root.charged ? 1 : 0

            ErrorLabel { id: error; objectName: "error"; anchors { fill: parent; margins: 16 } size: 32 }
        }
    }
}
