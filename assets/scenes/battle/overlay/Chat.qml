import QtQuick
import Kit

// The viewer's chat: its button, the field that the button opens, and the bubble.
Node {
    property string chat_audio: "audio/chat.ogg"
    objectName: "own_chat"
    behaviour: "ChatUI"
    anchors.fill: parent

    CornerButton { name: "open_chat"; x: 116; y: 16; icon: "chat" }
    ChatBubble { tipX: 300; tipY: 206 }
    Panel {
        readonly property string sortingLayer: "UI"
        objectName: "chat_field_area"
        display_speed: 8

        Frame {
            x: 206; y: 6; width: 760; height: 100
            ornate: false
            padding: 14
            InputField { objectName: "chat_field"; width: 560; height: 72; placeholder: "对对手说点什么..."; maximumLength: 60 }
            Button { objectName: "send"; x: 572; width: 160; height: 72; finish: "jade"; size: 30; text: "发送" }
        }
    }
}
