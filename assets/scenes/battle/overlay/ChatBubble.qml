import QtQuick
import Kit

// A speech bubble whose tail ends at (tipX, tipY).
Node {
    property real tipX
    property real tipY
    readonly property bool lightSurface: true

    objectName: "chat_bubble"
    behaviour: "ChatBubble"
    x: tipX - width / 2
    y: tipY - height - 10
    width: Math.max(120, words.contentWidth + 44)
    height: words.contentHeight + 28
    visible: false

    Rectangle { anchors.fill: parent; radius: 18; color: Theme.paper; border { color: Theme.darkGold; width: 3 } }
    Picture {
        x: parent.width / 2 - 16; y: parent.height - 4; width: 32; height: 20
        drawing: `<svg viewBox="0 0 32 20"><path d="M2 0L16 17L30 0Z" fill="${Theme.paper}"/>
                  <path d="M2 2L16 17L30 2" fill="none" stroke="${Theme.darkGold}" stroke-width="3"/></svg>`
    }
    Label { id: words; objectName: "msg_txt"; x: 22; y: 14; width: 400; size: 26; wrap: true; maximumLineCount: 5 }
}
