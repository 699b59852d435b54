import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx

    Flash { t: fx.span(0, 0.7) }
    Ring { t: fx.burst(0, 0.9); size: 400; color: Theme.ink }
    Ring { t: fx.burst(0.08, 1); color: Theme.brightGold }
    Scatter { t: fx.t; shape: "star"; count: 16; reach: 220; spin: 120 }
}
