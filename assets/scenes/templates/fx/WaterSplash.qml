import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1000

    Flash { t: fx.span(0, 0.7); size: 400; color: "#38b8e0" }
    Ring { t: fx.burst(0, 0.7); color: "#b8f4ff" }
    Ring { t: fx.burst(0.2, 1); size: 400; color: "#40c8c0" }
    Scatter { t: fx.t; shape: "drop"; count: 24; size: 56; area: 24; reach: 280; spread: 70; fall: 220; stagger: 0.2; colors: ["#58c8f0", "#d8f8ff", "#38b8a8"] }
}
