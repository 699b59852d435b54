import QtQuick
import Kit

// A round plate with a gilt edge, in one of Theme.finishes.
Picture {
    property string finish: "ink"

    drawing: {
        const [top, bottom, gilt] = Theme.finishes[finish]
        return `<svg viewBox="0 0 80 80"><defs><linearGradient id="face" x2="0" y2="1">
            <stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient></defs>
            <circle cx="40" cy="40" r="37" fill="url(#face)" stroke="#120a08" stroke-width="5.5"/>
            <circle cx="40" cy="40" r="37" fill="none" stroke="${gilt}" stroke-width="2.8"/>
            <circle cx="40" cy="40" r="32" fill="none" stroke="${gilt}" stroke-opacity="0.35"/></svg>`
    }
}
