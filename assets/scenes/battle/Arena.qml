import QtQuick
import Kit
import "board"

// The layout that every battle scene shares. The viewer plays from the left and the opponent from the right.
Scene {
    id: root

    property var music: []

    Node { behaviour: "DataLoader GameClient ServerManagerLocal RewardManager" }
    Node {
        property string start_audio: "audio/card_draw.ogg"
        property var game_music: root.music
        property var game_ambience: ["audio/ambience.ogg"]
        behaviour: "SceneSettings PlayerControls GameBoardFX"
    }

    World {
        behaviour: "GameCamera"
        clip: false

        PlayerZone { objectName: "own_zone"; x: 150; y: 250 }
        PlayerZone { objectName: "opponent_zone"; x: 1470; y: 250; opponent: true }
        Piles { x: 1790; y: 290 }
        Board {}
    }

    Overlay {
        Node {
            property real card_spacing: 66
            property real card_angle: 2.5
            property real card_offset_y: 1
            behaviour: "OpponentHand"
            x: parent.width / 2 + card_spacing / 2
            y: 22
        }
        Item {
            anchors.centerIn: parent
            width: 1920
            height: 1080

            Characters { objectName: "opponent_characters"; x: 1440; y: 8; is_opponent: true; cardWidth: 84 }
            Characters { objectName: "own_characters"; x: 10; y: 856; title: "角色 · 拖到己方空位上场" }
            Node {
                property real card_spacing: 166
                property real card_angle: 1.6
                property real card_offset_y: 1.5
                property int roomy_count: 6
                behaviour: "HandCardArea"
                x: 1090 + card_spacing / 2
                y: 952
            }
        }
        Node { behaviour: "FXLayer"; anchors.fill: parent; enabled: false }
        Aiming {}
    }
}
