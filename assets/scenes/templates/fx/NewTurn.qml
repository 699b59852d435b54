import QtQuick
import Kit
import "../../battle/effects"

Effect {
    id: fx

    // Whose turn begins; an observer is told the name.
    property bool own
    property string username

    durationMs: 1500

    Item {
        y: -70
        opacity: 1 - fx.span(0.8, 1)

        Picture {
            anchors.centerIn: parent
            width: 1100; height: 200
            fillAmount: fx.burst(0, 0.22)
            drawing: {
                const stroke = `M14 104Q30 40 150 36Q520 14 930 34L1060 44L960 56L1092 72L984 86L1074 104L970 116L1086 138
                                L950 146L1024 166Q520 190 140 168Q24 160 14 104Z`
                return `<svg viewBox="0 0 1100 200">
                    <path d="${stroke}" fill="#16141a" opacity="0.7" transform="translate(4 9)"/>
                    <path d="${stroke}" fill="${fx.own ? "#b02c24" : "#27405f"}"/>
                    <path d="M130 52Q520 32 900 48M150 154Q520 172 910 154" fill="none" stroke="#d8b25a" stroke-width="3"/>
                    </svg>`
            }
        }
        Heading {
            anchors.centerIn: parent
            width: 760
            text: fx.username ? fx.username + " 的回合" : fx.own ? "你的回合" : "对手回合"
            size: Theme.huge
            font.letterSpacing: 12
            centered: true
            shrink: true
            scale: 1.6 - 0.6 * fx.burst(0.08, 0.26)
            opacity: fx.span(0.08, 0.2)
        }
        Scatter { t: fx.span(0.15, 0.9); count: fx.own ? 18 : 0; shape: "star"; size: 40; area: 300; reach: 200; spin: 90 }
    }
}
