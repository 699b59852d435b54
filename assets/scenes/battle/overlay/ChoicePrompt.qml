import QtQuick
import Kit

Veil {
    behaviour: "ChoiceSelector"

    Plane {
        TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: 170; label: "heading" }
        Label { y: 272; width: parent.width; centered: true; size: 32; text: "请选择一项" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 360
            spacing: 44

            Repeater {
                model: 4
                Clickable {
                    id: option
                    readonly property bool lightSurface: enabled
                    behaviour: "ChoiceSelectorChoice"
                    width: 400
                    height: 380
                    scale: pressed ? 0.97 : hovered ? 1.04 : 1

                    Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
                    Halo { spread: 26; visible: option.hovered && option.enabled }
                    Plaque { anchors.fill: parent; finish: option.enabled ? "paper" : "stone"; notch: 20; inlay: 9 }
                    Heading { objectName: "title"; x: 30; y: 40; width: 340; height: 64; size: 46; centered: true; shrink: true }
                    Divider { x: 40; y: 116; width: 320 }
                    Label { objectName: "subtitle"; x: 40; y: 144; width: 320; height: 170; size: 32; wrap: true; centered: true; shrink: true }
                    Label { y: 318; width: parent.width; centered: true; size: Theme.small; color: Theme.error; text: "无法选择"; visible: !option.enabled }
                }
            }
        }
        SecondaryButton { objectName: "cancel"; anchors.horizontalCenter: parent.horizontalCenter; y: 810; text: "取消" }
    }
}
