import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 700

    Flash { t: fx.span(0, 0.7); size: 560; color: "#cfe6ff" }
    Scatter { t: fx.t; shape: "star"; count: 14; size: 44; reach: 340; spin: 120; colors: ["white", Theme.brightGold] }
}
