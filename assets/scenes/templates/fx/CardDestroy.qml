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
    Scatter { t: fx.t; count: 18; size: 13; area: 80; reach: 230; spread: 35; stagger: 0.4; colors: ["#ff8a30", "#ffd060"] }
}
