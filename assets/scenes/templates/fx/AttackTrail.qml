import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 700

    Flash { t: fx.span(0, 0.6); size: 300; color: Theme.brightGold; opacity: Math.sin(t * Math.PI) * 0.55 }
    Repeater {
        model: 5
        Shape {
            required property int index
            shape: "streak"
            size: 300 - 50 * Math.abs(index - 2)
            x: -width / 2
            y: (index - 2) * 40 - height / 2
            rotation: index % 2 ? 90 : -90
            color: index % 2 ? Theme.vermilion : Theme.paper
            opacity: 0.8 * Math.sin(fx.span(0.38, 0.85) * Math.PI)
        }
    }
}
