import QtQuick
import Kit

Veil {
    property real card_spacing: 200
    behaviour: "CardSelector"

    Glow { anchors { centerIn: parent; verticalCenterOffset: -10 } width: 900; height: 900; color: "#70d8b25a" }
    Node { objectName: "content"; anchors.centerIn: parent; width: parent.width; height: 560 }
    Plane {
        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: 80; label: "title" }
        Label { objectName: "subtitle"; x: 360; y: 180; width: 1200; height: 70; size: 32; wrap: true; centered: true; shrink: true }

        RoundButton { objectName: "prev"; x: 760; y: 826; icon: "left" }
        Heading { objectName: "counter"; x: 840; y: 826; width: 240; height: 80; size: 34; centered: true }
        RoundButton { objectName: "next"; x: 1080; y: 826; icon: "right" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 936
            spacing: 40
            SecondaryButton { objectName: "cancel"; text: "取消" }
            Button { objectName: "select"; text: "选择" }
        }
    }
}
