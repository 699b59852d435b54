import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 700

    Flash { t: fx.span(0.12, 0.7); size: 400; color: "#ff6a40" }
    Ring { t: fx.burst(0.18, 0.8); color: "#ffd9a0" }
    Repeater {
        model: [{ angle: -38, from: 0.08 }, { angle: 42, from: 0.2 }]
        Item {
            required property var modelData
            readonly property real cut: fx.burst(modelData.from, modelData.from + 0.22)

            rotation: modelData.angle
            opacity: 1 - fx.span(0.55, 0.9)

            Shape { anchors.centerIn: parent; shape: "slash"; size: 380; color: Theme.vermilion; fillAmount: parent.cut }
            Shape { anchors.centerIn: parent; shape: "slash"; size: 300; fillAmount: parent.cut }
        }
    }
    Scatter { t: fx.span(0.18, 1); shape: "streak"; count: 14; size: 70; reach: 230; colors: ["#fff3c8", "#ff9a40"] }
}
