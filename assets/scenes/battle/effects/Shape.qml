import QtQuick
import Kit

// A white shape to be coloured. Those with a direction point up.
Picture {
    property string shape: "dot"
    property real size: 30

    readonly property var paths: ({
        dot: "M0-40A40 40 0 1 0 .1-40Z",
        bubble: "M0-44A44 44 0 1 0 .1-44ZM3-32A35 35 0 1 1 2.9-32Z",
        drop: "M0 48C14 14 26 0 26-20A26 26 0 0 0-26-20C-26 0-14 14 0 48Z",
        flame: "M4-50C8-22 32-8 30 20C28 42 12 49 0 49C-18 49-31 36-30 16C-29 2-20-4-18-18C-12-10-9-8-7-4C-10-22-6-38 4-50Z",
        petal: "M0-46C34-20 30 22 0 46C-30 22-34-20 0-46Z",
        scrap: "M-34-26L10-42L38-8L22 36L-12 24L-38 34Z",
        streak: "M0-50L6-24L0 50L-6-24Z",
        star: "M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z",
        slash: "M-50 6Q0-22 50 6Q0-7-50 6Z"
    })

    width: size
    height: size
    drawing: `<svg viewBox="-50 -50 100 100"><path d="${paths[shape]}" fill="#fff" fill-rule="evenodd"/></svg>`
}
