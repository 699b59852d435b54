import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx

    Flash { t: fx.span(0, 0.8); size: 620; color: "#b8c8ff" }
    Picture {
        x: -width / 2; y: -height + 10
        width: 260; height: 760
        opacity: (Math.floor(fx.t * 14) % 3 === 2 ? 0.3 : 1) * (1 - fx.span(0.4, 0.65))
        drawing: `<svg viewBox="0 0 260 760"><g fill="none" stroke-linejoin="round" stroke-linecap="round">`
            + [["#7080ff", 34, 0.3], ["#b0c4ff", 16, 0.8], ["#fff", 7, 1]].map(([color, width, alpha]) =>
                `<path d="M170 0L110 150L168 210L84 380L160 430L96 590L150 620L130 740M84 380L30 470M160 430L226 540L204 610"
                  stroke="${color}" stroke-width="${width}" stroke-opacity="${alpha}"/>`).join("") + `</g></svg>`
    }
    Ring { t: fx.burst(0.05, 0.8); color: "#c8d4ff" }
    Scatter { t: fx.span(0.05, 0.9); shape: "streak"; count: 14; size: 64; reach: 210; colors: ["white", "#a0b4ff"] }
}
