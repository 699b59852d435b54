import QtQuick
import Kit

// A soft light, or a shadow, around its parent's rounded rectangle. Declare it before what it surrounds.
Picture {
    property real spread: 18
    property real corner: 16

    anchors.fill: parent
    anchors.margins: -spread
    mode: "stretch"
    color: Theme.brightGold
    resolution: 0.5
    drawing: {
        const steps = 12
        let rings = ""
        for (let i = 0; i < steps; ++i) {
            const inset = spread * i / steps
            rings += `<rect x="${inset}" y="${inset}" width="${width - 2 * inset}" height="${height - 2 * inset}"
                       rx="${corner + spread - inset}" fill="#fff" fill-opacity="${0.02 + 0.02 * i}"/>`
        }
        return `<svg viewBox="0 0 ${width} ${height}">${rings}</svg>`
    }
}
