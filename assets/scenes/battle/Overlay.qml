import QtQuick
import Kit
import "overlay"

// Everything that lies over the board and the hands. Its own children, such as the layer of the effects, are
// drawn over the player panels and under the prompts and dialogs.
Node {
    default property alias effects: between.data
    property string timeout_audio: "audio/timer.ogg"

    behaviour: "GameUI"
    anchors.fill: parent

    Plane {
        TurnHistory { x: 8; y: 170 }
        PlayerPanel { objectName: "own_panel"; x: 150; y: 250 }
        PlayerPanel { objectName: "opponent_panel"; x: 1470; y: 250; is_opponent: true }
        TurnControls { x: 1610; y: 850 }

        CornerButton { name: "open_menu"; x: 20; y: 16; icon: "menu" }
        Button {
            objectName: "swap_observe"
            x: 212; y: 22; width: 230; height: 68
            finish: "indigo"
            icon: "eye"
            size: 28
            text: "切换视角"
            visible: false
        }
    }

    Item { id: between; anchors.fill: parent }

    Plane {
        Chat {}
        Node {
            objectName: "opponent_chat"
            property bool is_opponent: true
            property string chat_audio: "audio/chat.ogg"
            behaviour: "ChatUI"
            ChatBubble { tipX: 1620; tipY: 206 }
        }
        TargetPrompt {}
        CardPreview {}
        Warning { anchors.horizontalCenter: parent.horizontalCenter; y: 700 }
        Node { objectName: "tooltip_layer"; anchors.fill: parent }
    }

    CardPrompt {}
    ChoicePrompt {}
    CostPrompt {}
    EndPanel {}
    LoadPanel {}
    MatchMenu {}
    ConnectionPanel {}
    BlackPanel {}
}
