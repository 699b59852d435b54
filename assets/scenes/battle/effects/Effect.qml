import QtQuick
import Kit

// The root of an effect that plays once: a point, with `t` running from 0 to 1.
Node {
    id: root

    property int durationMs: 800
    property real t

    // 0 until `t` reaches `from`, 1 once it has reached `to`.
    function span(from, to) {
        return Math.max(0, Math.min(1, (t - from) / (to - from)))
    }

    // As `span`, fast at first.
    function burst(from, to) {
        return 1 - Math.pow(1 - span(from, to), 3)
    }

    opacity: t < 1 ? 1 : 0

    NumberAnimation on t { from: 0; to: 1; duration: root.durationMs }
}
