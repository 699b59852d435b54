import QtQuick
import Kit

// Scrolls its children up and down, by wheel or drag. They lie in an area of its width less the bar's.
Node {
    id: root

    readonly property string kind: "ScrollView"
    default property alias content: area.data
    property Item container: area
    property real naturalHeight: area.childrenRect.y + area.childrenRect.height
    property real fixedContentHeight: -1
    property alias contentY: flick.contentY
    readonly property real contentHeight: fixedContentHeight >= 0 ? fixedContentHeight : naturalHeight
    readonly property real contentWidth: area.width
    readonly property real range: Math.max(contentHeight - height, 0)
    readonly property real wheelStep: 140

    function cancelFlick() {
        flick.cancelFlick()
    }

    function scrollTo(y) {
        cancelFlick()
        flick.contentY = Math.max(0, Math.min(y, range))
    }

    onRangeChanged: if (contentY > range) scrollTo(range)

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentHeight: root.contentHeight
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Item { id: area; width: root.width - bar.width; height: root.height }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => root.scrollTo(flick.contentY - wheel.angleDelta.y / 120 * root.wheelStep)
    }
    MouseArea {
        id: bar

        function follow(y) {
            root.scrollTo(root.range * (y - thumb.height / 2) / Math.max(height - thumb.height, 1))
        }

        anchors.right: parent.right
        width: 24
        height: parent.height
        visible: root.range > 0
        onPressed: mouse => follow(mouse.y)
        onPositionChanged: mouse => follow(mouse.y)

        Rectangle { x: 15; width: 2; height: parent.height; color: "#608a6a30" }
        Rectangle {
            id: thumb
            x: 12
            y: root.range > 0 ? (parent.height - height) * flick.contentY / root.range : 0
            width: 8
            height: Math.max(56, parent.height * root.height / Math.max(root.contentHeight, 1))
            radius: 4
            color: bar.pressed ? Theme.brightGold : Theme.gold
        }
    }
}
