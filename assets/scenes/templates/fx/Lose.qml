import QtQuick
import Kit
import "../../battle/effects"

Node {
    Rectangle {
        anchors.centerIn: parent
        width: 4000; height: 2000
        color: "#0c0a10"
        NumberAnimation on opacity { from: 0; to: 0.5; duration: 1500 }
    }
    Weather { colors: ["#8a8690", "#5a5660", "#b4b0b8"]; size: 22; fallMs: 8000 }
}
