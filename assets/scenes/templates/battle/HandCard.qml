import QtQuick
import Kit

Node {
    behaviour: "HandCard"
    width: face.width
    height: face.height

    Halo { spread: 10; color: "black"; opacity: 0.6 }
    CardFace { id: face; objectName: "face"; width: 168; enabled: false }
}
