import QtQuick
import Kit
import "../../battle/effects"

// It points up; the projectile turns it toward its target.
Node {
    property real speed: 14
    property string explode_fx: "HitSlash"
    property string explode_audio: "audio/card_damage.ogg"

    behaviour: "Projectile"

    Glow { x: -45; y: -60; width: 90; height: 340 }
    Shape { x: -width / 2; shape: "streak"; size: 280; color: Theme.brightGold; opacity: 0.6 }
    Picture {
        x: -20; y: -24; width: 40; height: 160
        drawing: `<svg viewBox="-20 0 40 160"><path d="M0 2L14 38L3 33V116L15 132V156L0 142L-15 156V132L-3 116V33L-14 38Z"
            fill="#ffe28a" stroke="#7d1a17" stroke-width="2" stroke-linejoin="round"/></svg>`
    }
}
