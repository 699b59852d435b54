import QtQuick
import Kit

Showcase {
    light: "#9a5cf0"

    Talisman { anchors.centerIn: parent; width: 140; glyph: "秘" }
    Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 150; text: "布下奥秘"; size: Theme.large; outlined: true }
}
