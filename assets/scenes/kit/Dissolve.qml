import QtQuick
import Kit

// Burns everything within its bounds away as `noise_fade` goes from 1 to 0; without shaders it fades.
Node {
    id: root

    property real noise_fade: 1

    opacity: Device.shaders ? 1 : noise_fade
    layer.enabled: noise_fade < 1 && Device.shaders
    layer.smooth: true
    layer.effect: DissolveEffect { noise_fade: root.noise_fade }
}
