import QtQuick
import Kit

Sparks {
    width: 130; height: 110
    playing: false
    rate: 5
    color: "#70b8b8c4"
    size: 40; endSize: 70
    lifeMs: 1800
    speed: 26; spread: 25
}
