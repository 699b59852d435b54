import QtQuick
import Kit

// A lacquered plate with notched corners and a gilt edge, in one of Theme.finishes.
Picture {
    property string finish: "ink"
    property real notch: 12
    property real edge: 3
    // The distance of a fine second line from the edge; 0 for none.
    property real inlay: 7

    function outline(inset) {
        const l = inset, t = inset, r = width - inset, b = height - inset, n = notch
        const arc = `A${n} ${n} 0 0 0`
        return `M${l + n} ${t}H${r - n}${arc} ${r} ${t + n}V${b - n}${arc} ${r - n} ${b}`
             + `H${l + n}${arc} ${l} ${b - n}V${t + n}${arc} ${l + n} ${t}Z`
    }

    mode: "stretch"
    drawing: {
        const [top, bottom, gilt] = Theme.finishes[finish]
        const path = outline(edge / 2 + 1.5)
        return `<svg viewBox="0 0 ${width} ${height}"><defs>
            <linearGradient id="face" x2="0" y2="1">
                <stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/>
            </linearGradient>
            <linearGradient id="gilt" x2="0" y2="1">
                <stop offset="0" stop-color="${Qt.lighter(gilt, 1.15)}"/>
                <stop offset="1" stop-color="${Qt.darker(gilt, 1.35)}"/>
            </linearGradient></defs>
            <path d="${path}" fill="url(#face)" stroke="#120a08" stroke-width="${edge + 3}"/>
            <path d="${path}" fill="none" stroke="url(#gilt)" stroke-width="${edge}"/>
            <path d="${outline(edge + inlay)}" fill="none" stroke="${gilt}" stroke-width="1.3"
                  stroke-opacity="${inlay > 0 ? 0.4 : 0}"/></svg>`
    }
}
