import QtQuick
import Kit

Dialog {
    property string tab_group: "menu"

    component Setting: Row {
        id: row

        property string name
        property string text

        spacing: Theme.gap

        Label { width: 170; height: 64; text: row.text }
        Slider { objectName: row.name; behaviour: "SliderDrag"; width: 480; wholeNumbers: true }
        Label { objectName: row.name + "_txt"; width: 250; height: 64; centered: true; shrink: true; color: Theme.brightGold }
    }

    behaviour: "SettingsPanel"
    title: "设置"
    frameWidth: 1080
    frameHeight: 760

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Setting { name: "master_vol"; text: "总音量" }
        Setting { name: "music_vol"; text: "音乐" }
        Setting { name: "sfx_vol"; text: "音效" }
        Divider { width: 940 }
        Setting { name: "quality"; text: "画质" }
        Setting { name: "resolution"; text: "分辨率" }
        Checkbox { objectName: "windowed"; x: 200; text: "窗口模式" }
    }
    Button { objectName: "ok"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 320; text: "确定" }
}
