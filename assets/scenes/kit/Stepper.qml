import QtQuick
import Kit

// A value between two arrows, for NumberSelector (`value_min`, `value_max`) or for OptionSelector,
// OptionSelectorInt (`options: [{value, title}]`) and OptionSelectorImage (`options: [{value, image}]`).
Node {
    property int value_min
    property int value_max
    property var options: []
    readonly property bool lightSurface: false

    behaviour: "NumberSelector"
    width: 360
    height: Theme.controlHeight

    Well {
        anchors { fill: parent; margins: 6; leftMargin: 92; rightMargin: 92 }

        Heading { objectName: "select_text"; anchors { fill: parent; margins: 6 } centered: true; shrink: true }
        Picture { objectName: "select_img"; anchors { fill: parent; margins: 6 } }
    }
    RoundButton { objectName: "left"; icon: "left"; anchors.verticalCenter: parent.verticalCenter }
    RoundButton { objectName: "right"; icon: "right"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
}
