import QtQuick
import Kit
import "../../packs"

Node {
    property string pack_open_fx: "PackBurst"
    property string pack_open_audio: "audio/pack_open.ogg"

    behaviour: "HandPack"
    width: 210
    height: 320

    Glow { objectName: "pack_glow"; anchors.centerIn: parent; width: 480; height: 600; color: Theme.brightGold; opacity: 0.8; visible: false }
    Picture { objectName: "pack_sprite"; anchors.fill: parent }
    PackCount { x: parent.width - 48; y: -14; size: 64 }
}
