import QtQuick
import Kit

Icon {
    id: root

    name: "spinner"
    size: 88

    NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: root.visible }
}
