import QtQuick
import Kit

// A button with no look of its own. `hovered` and `pressed` follow the pointer.
Node {
    property string kind: "Button"
    property string text
    property string click_audio: "audio/click.ogg"
    property bool hovered
    property bool pressed

    kitBehaviour: "ButtonAudio"
}
