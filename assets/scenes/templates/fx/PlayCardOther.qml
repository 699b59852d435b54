import QtQuick
import Kit
import "../../battle/effects"

Showcase {
    own: false
    CardFace { anchors.centerIn: parent; width: 290; enabled: false }
}
