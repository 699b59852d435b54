import QtQuick
import Kit

Node {
    behaviour: "HandCard"
    width: face.width
    height: face.height

    Halo { spread: 10; color: "black"; opacity: 0.6 }
    CardFace { id: face; objectName: "face"; width: 168; enabled: false }
    // A smooth rim, for the edge of a picture is jagged when it is tilted.
    Rectangle { anchors { fill: parent; margins: -1 } radius: 11; color: "transparent"; border { width: 3; color: Theme.ink } }
}
