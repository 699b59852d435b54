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
    Sparks { x: -60; width: 120; height: 60; rate: 0; burst: 26; color: "#ffb040"; spread: 35; speed: 260; lifeMs: 750 }
}
