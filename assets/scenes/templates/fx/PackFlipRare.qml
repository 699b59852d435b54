import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1700

    Flash { t: fx.span(0, 0.45); size: 1200; color: "#ffe0a0" }
    Ring { t: fx.burst(0, 0.5); size: 1000; color: Theme.brightGold }
    Ring { t: fx.burst(0.12, 0.65); size: 760; color: "#ffb638" }
    Scatter { t: fx.span(0, 0.5); shape: "streak"; count: 20; size: 140; reach: 620 }
    Scatter { t: fx.t; shape: "star"; count: 30; size: 60; reach: 520; fall: 160; spin: 240; stagger: 0.25; colors: ["white", Theme.brightGold, "#ffb638"] }
}
