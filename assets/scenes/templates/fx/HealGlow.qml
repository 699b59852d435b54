import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1400

    Flash { t: fx.t; size: 400; color: "#70f0b0" }
    Ring { t: fx.burst(0, 0.8); size: 290; color: "#b0ffd8" }
    Scatter { t: fx.t; shape: "petal"; count: 10; size: 38; area: 84; reach: 150; spread: 20; spin: 160; stagger: 0.4; colors: ["#ffd8e4", "#90f0b8"] }
    Scatter { t: fx.t; shape: "star"; count: 10; size: 40; area: 84; reach: 170; spread: 6; stagger: 0.5; colors: ["#d8ffe8"] }
}
