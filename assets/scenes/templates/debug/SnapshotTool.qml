import QtQuick
import Kit

Frame {
    property string sortingLayer: "UI"

    behaviour: "GameSnapshotUI"
    x: 10
    y: 104
    // Narrow enough to leave the board and its row names free.
    width: 462
    height: column.height + 2 * padding
    ornate: false
    padding: 10

    Column {
        id: column
        width: parent.width
        spacing: 6

        Heading { size: Theme.small; text: "快照工具（离线调试）" }
        Row {
            spacing: 10
            Button { objectName: "save"; width: 228; height: 48; size: 20; text: "保存当前对局快照" }
            SecondaryButton { objectName: "toggle_list"; width: 186; height: 48; size: 20; text: "加载历史快照" }
        }
        Label { objectName: "last_saved"; width: parent.width; height: text ? 24 : 0; size: 18; shrink: true; muted: true }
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
