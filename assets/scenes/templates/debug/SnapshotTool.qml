import QtQuick
import Kit

Frame {
    property string sortingLayer: "UI"

    behaviour: "GameSnapshotUI"
    x: 10
    y: 120
    width: 560
    height: column.height + 2 * padding
    ornate: false
    padding: 16

    Column {
        id: column
        width: parent.width
        spacing: 10

        Heading { size: Theme.small; text: "快照工具（离线调试）" }
        Row {
            spacing: 10
            Button { objectName: "save"; width: 280; height: 56; size: Theme.small; text: "保存当前对局快照" }
            SecondaryButton { objectName: "toggle_list"; width: 238; height: 56; size: Theme.small; text: "加载历史快照" }
        }
        Label { objectName: "last_saved"; width: parent.width; height: text ? 28 : 0; size: 20; muted: true }
        Column {
            objectName: "list"
            width: parent.width
            spacing: 10
            visible: false

            Label { objectName: "count"; size: Theme.small }
            ScrollList { objectName: "files"; width: parent.width; height: 300; spacing: 6 }
        }
    }
}
