import QtQuick
import Kit

Showcase {
    light: "#9a5cf0"

    Talisman { anchors.centerIn: parent; width: 140; glyph: "秘" }
    Plaque {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100; width: 220; height: 64
        finish: "indigo"
        Heading { anchors.centerIn: parent; text: "布下奥秘"; size: Theme.large }
    }
}
