import QtQuick
import Kit

Picture {
    width: 226; height: 226
    drawing: `<svg viewBox="-50 -50 100 100"><defs><radialGradient id="skin" cx=".5" cy=".5" r=".5">
        <stop offset="0.65" stop-color="#ffe9a0" stop-opacity="0"/><stop offset="1" stop-color="#ffe9a0" stop-opacity="0.55"/>
        </radialGradient></defs><circle r="48" fill="url(#skin)" stroke="#fff3c8" stroke-width="1"/>
        <path d="M-38-18A42 42 0 0 1-18-38" fill="none" stroke="#fff" stroke-width="2.4" stroke-linecap="round"/></svg>`

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.6; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 1100; easing.type: Easing.InOutSine }
    }
}
