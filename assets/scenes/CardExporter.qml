import QtQuick
import Kit
import "admin"

ToolScene {
    property int picture_width: 856
    property int picture_height: 1200
    // The id of a variant; empty for the default one.
    property string variant

    behaviour: "CardExporter"
    title: "导出卡图"
    frameHeight: 940

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 480
        height: 672

        CardFace { objectName: "card"; anchors.centerIn: parent; width: picture_width; scale: parent.width / width }
    }
    Column {
        anchors.bottom: parent.bottom
        width: parent.width

        Label { objectName: "status"; width: parent.width; height: 80; centered: true; wrap: true; shrink: true; color: Theme.brightGold }
        Label { objectName: "folder"; width: parent.width; centered: true; muted: true; size: Theme.small; elide: Text.ElideMiddle }
    }
}
