import QtQuick
import Kit
import QtQuick.Particles

// Glowing motes from its area: a stream of `rate` a second while `playing`, and `burst` at once when it is made
// or on the trigger "play". `direction` is in degrees, anticlockwise from the right. Author the
// numbers once: Qt loses the colour when they change on a running system.
Node {
    id: root

    readonly property string kind: "Particles"
    property bool playing: true
    property real rate: 20
    property int burst
    property color color: Theme.gold
    property real colorVariation: 0.08
    property real size: 28
    property real endSize: 4
    property int lifeMs: 900
    property real speed: 90
    property real direction: 90
    property real spread: 180
    property real gravity
    readonly property real density: (Device.quality + 1) / 3

    function play() {
        emitter.burst(Math.ceil(burst * density))
    }

    Component.onCompleted: if (burst > 0) play()

    ParticleSystem {
        anchors.fill: parent
        paused: !root.visible

        ImageParticle {
            source: "../../art/ui/glow.svg"
            color: root.color
            colorVariation: root.colorVariation
        }
        Emitter {
            id: emitter
            anchors.fill: parent
            enabled: root.playing && root.rate > 0
            emitRate: root.rate * root.density
            maximumEmitted: Math.ceil(root.burst + root.rate * root.lifeMs / 700)
            lifeSpan: root.lifeMs
            lifeSpanVariation: root.lifeMs / 3
            size: root.size
            sizeVariation: root.size / 3
            endSize: root.endSize
            velocity: AngleDirection {
                angle: -root.direction
                angleVariation: root.spread
                magnitude: root.speed
                magnitudeVariation: root.speed / 2
            }
            acceleration: PointDirection { y: root.gravity }
        }
    }
}
