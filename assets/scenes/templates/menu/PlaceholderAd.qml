import QtQuick
import Kit

// What plays in place of a rewarded video.
Node {
    property real seconds: 5
    readonly property string sortingLayer: "UI"

    behaviour: "PlaceholderAdPanel"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.ink; Blocker {} }
    Column {
        anchors.centerIn: parent
        spacing: 40

        Heading { width: 1400; size: Theme.huge; centered: true; text: "广告占位画面" }
        Label { width: 1400; centered: true; muted: true; text: "本版本未接入任何广告平台。倒计时结束即可获得奖励，跳过则没有奖励。" }
        Medallion {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240
            finish: "lacquer"

            Heading { objectName: "countdown"; anchors.centerIn: parent; size: 120; font.letterSpacing: 0 }
        }
    }
    SecondaryButton { objectName: "skip"; anchors { right: parent.right; top: parent.top; margins: 48 } text: "跳过" }
}
