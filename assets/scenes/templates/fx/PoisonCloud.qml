import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx
    durationMs: 1400

    Flash { t: fx.t; size: 400; color: "#8a38c8" }
    Scatter { t: fx.t; count: 9; size: 150; area: 30; reach: 80; stagger: 0.2; colors: ["#707a30b0", "#70542080"] }
    Scatter { t: fx.t; shape: "bubble"; count: 14; size: 44; area: 74; reach: 140; spread: 20; stagger: 0.5; colors: ["#98f050", "#58c838"] }
}
