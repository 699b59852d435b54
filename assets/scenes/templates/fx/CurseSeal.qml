import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1200

    Flash { t: fx.span(0.25, 1); size: 420; color: "#9040e8" }
    Picture {
        anchors.centerIn: parent
        width: 230; height: 230
        scale: 2.4 - 1.4 * Math.pow(fx.span(0, 0.3), 2)
        rotation: -120 * (1 - fx.span(0, 0.3))
        opacity: Math.min(fx.span(0, 0.2), 1 - fx.span(0.7, 1))
        drawing: `<svg viewBox="-50 -50 100 100"><g fill="none" stroke="#d0a0ff" stroke-width="2">
            <circle r="47" fill="#401070" fill-opacity="0.55" stroke-width="3"/><circle r="41"/>
            <path d="M-29-29H29V29H-29ZM0-41L41 0L0 41L-41 0Z"/></g></svg>`

        Label { anchors.centerIn: parent; text: "封"; size: 84; color: "#f0dcff"; bold: true; outlined: true }
    }
    Ring { t: fx.burst(0.3, 0.9); size: 400; color: "#b878ff" }
}
