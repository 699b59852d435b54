import QtQuick
import Kit

// A small round button that is a little larger for a thumb.
Node {
    property alias name: button.objectName
    property alias icon: button.icon
    property real size: 1.1

    behaviour: "MobileResizeUI"
    width: button.width
    height: button.height

    RoundButton { id: button }
}
