import QtQuick
import Kit
import "../../battle/effects"

Showcase {
    own: true
    CardFace { anchors.centerIn: parent; width: 290; enabled: false }
}
