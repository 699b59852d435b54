import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1100

    Flash { t: fx.span(0, 0.8); size: 440; color: "#ff7020" }
    Item {
        y: 50
        Scatter { t: fx.t; shape: "flame"; count: 14; size: 140; area: 66; reach: 170; spread: 14; stagger: 0.45; colors: ["#e03818", "#ff7a20"] }
        Scatter { t: fx.t; shape: "flame"; count: 10; size: 84; area: 48; reach: 120; spread: 10; stagger: 0.45; colors: ["#ffc840", "#fff0a0"] }
    }
    Scatter { t: fx.t; count: 12; size: 12; area: 60; reach: 260; spread: 35; stagger: 0.3; colors: ["#ffd060"] }
}
