import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    behaviour: "DamageFX FaceFX"
    durationMs: 1300

    Item {
        y: -70 * fx.span(0.45, 1)
        scale: 1 + 0.9 * (1 - fx.burst(0, 0.16))
        opacity: Math.min(fx.span(0, 0.04), 1 - fx.span(0.75, 1))

        Picture {
            anchors.centerIn: parent
            width: 150; height: 150
            drawing: {
                let points = ""
                for (let i = 0; i < 24; ++i) {
                    const radius = i % 2 ? 33 : i % 4 ? 42 : 47
                    points += `${radius * Math.cos(i * Math.PI / 12)},${radius * Math.sin(i * Math.PI / 12)} `
                }
                return `<svg viewBox="-50 -50 100 100"><polygon points="${points}" fill="#ffe9a8" stroke="#7d1a17"
                        stroke-width="3" stroke-linejoin="round"/></svg>`
            }
        }
        Row {
            anchors.centerIn: parent
            Label { text: "-"; size: 62; bold: true; color: number.color }
            Label { id: number; objectName: "text_value"; size: 62; bold: true; color: "#c81c10" }
        }
    }
}
