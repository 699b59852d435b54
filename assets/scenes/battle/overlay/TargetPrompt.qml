import QtQuick
import Kit

// A strip above the board, which stays free for picking the target.
Panel {
    readonly property string sortingLayer: "UI"
    behaviour: "SelectTargetUI"

    Item {
        x: 505; y: 4; width: 910; height: 108
        Halo { spread: 14 }
        Frame {
            anchors.fill: parent
            finish: "indigo"
            ornate: false
            padding: 0

            Row {
                x: 30; y: 8
                spacing: Theme.gap
                Heading { text: "请选择目标"; color: "white"; size: 36 }
                Heading { objectName: "title"; size: 36 }
            }
            Label { objectName: "desc"; x: 30; y: 54; width: 680; height: 44; size: 26; wrap: true; shrink: true; verticalAlignment: Text.AlignVCenter }
            Button { objectName: "cancel"; x: 726; y: 18; width: 164; height: 72; size: 30; text: "取消" }
        }
    }
}
