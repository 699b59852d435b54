import QtQuick
import Kit
import "../../battle/effects"

Node {
    Effect {
        id: fx
        durationMs: 1600
        Flash { t: fx.t; size: 1400 }
        Ring { t: fx.burst(0, 1); size: 1200; color: Theme.brightGold }
        Scatter { t: fx.t; shape: "star"; count: 30; size: 80; reach: 800; spin: 200; fall: 120 }
    }
    Weather { colors: [Theme.brightGold, Theme.gold, "#ffcf40"] }
}
