import QtQuick
import Kit
import "../../battle/effects"
import "../../packs"

Effect {
    id: fx
    durationMs: 1400

    Rays { anchors.centerIn: parent; size: 1200; scale: 0.3 + fx.burst(0, 0.7); opacity: 1 - fx.span(0.15, 0.8) }
    Flash { t: fx.span(0, 0.6); size: 1300; color: "#fff0c0" }
    Ring { t: fx.burst(0, 0.6); size: 1100; color: Theme.brightGold }
    Ring { t: fx.burst(0.1, 0.8); size: 760; color: "#ff9a60" }
    Scatter { t: fx.t; shape: "scrap"; count: 30; size: 44; area: 60; reach: 640; fall: 260; spin: 500; colors: [Theme.vermilion, Theme.gold, Theme.paper] }
    Scatter { t: fx.span(0, 0.6); shape: "streak"; count: 22; size: 130; reach: 700 }
}
