import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1000

    Flash { t: fx.t; size: 380 }
    Item {
        y: 60
        Scatter { t: fx.t; shape: "streak"; count: 16; size: 150; area: 88; reach: 240; spread: 0; stagger: 0.5; colors: [Theme.brightGold, "#ffc030"] }
        Scatter { t: fx.t; shape: "star"; count: 6; size: 44; area: 80; reach: 200; spread: 0; stagger: 0.4; colors: ["white"] }
    }
}
