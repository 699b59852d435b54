import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1300

    Flash { t: fx.span(0, 0.5); color: "#ff7a30" }
    Scatter {
        t: fx.t; shape: "scrap"; count: 14; size: 44; area: 70; reach: 190; spread: 70; spin: 260; stagger: 0.2
        colors: [Theme.paper, "#b09a70", "#4a3c34"]
    }
    Sparks { x: -75; y: -75; width: 150; height: 150; rate: 0; burst: 36; color: "#ff8a30"; spread: 40; speed: 130 }
}
