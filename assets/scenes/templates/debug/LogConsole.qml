import QtQuick
import Kit

Layer {
    behaviour: "LogConsolePanel"

    Frame {
        objectName: "panel"
        anchors.centerIn: parent
        width: parent.width * 0.96
        height: parent.height * 0.72
        ornate: false
        padding: 20
        visible: false

        Row {
            id: options
            spacing: 16
            Checkbox { objectName: "show_log"; text: "Log" }
            Checkbox { objectName: "show_warning"; text: "Warn" }
            Checkbox { objectName: "show_error"; text: "Error" }
            Checkbox { objectName: "show_stack"; text: "堆栈" }
            Checkbox { objectName: "auto_scroll"; text: "自动滚" }
        }
        InputField {
            objectName: "filter"
            anchors { left: options.right; right: actions.left; margins: 16 }
            height: 64
            icon: "search"
        }
        Row {
            id: actions
            anchors.right: parent.right
            spacing: 12
            SecondaryButton { objectName: "clear"; width: 150; height: 64; text: "清空" }
            SecondaryButton { objectName: "copy"; width: 150; height: 64; text: "复制" }
            Button { objectName: "save_log"; width: 150; height: 64; text: "保存" }
        }
        Well {
            objectName: "lines"

            property var lines: []

            function showLatest() {
                view.positionViewAtEnd()
            }

            // A new list would otherwise send the reader back to the top.
            onLinesChanged: {
                const first = view.indexAt(0, view.contentY)
                view.model = lines
                view.positionViewAtIndex(first, ListView.Beginning)
            }
            anchors { fill: parent; topMargin: 80 }

            ListView {
                id: view
                anchors { fill: parent; margins: 12 }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                delegate: Label {
                    required property string modelData
                    readonly property string prefix: modelData.substr(15, 3)

                    width: view.width
                    wrap: true
                    size: Theme.small
                    text: modelData
                    color: prefix === "[E]" ? Theme.error : prefix === "[W]" ? Theme.brightGold : Theme.paper
                }
            }
        }
    }
    Clickable {
        id: toggle
        objectName: "toggle"

        property color fill

        // The top edge's middle is free in every scene; a corner would cover the end of turn or the version.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: 12 }
        width: 72
        height: 72

        Rectangle { anchors.fill: parent; radius: 10; color: toggle.fill; border { color: Theme.gold; width: 2 } }
        Label { anchors { fill: parent; margins: 4 } centered: true; shrink: true; bold: true; size: 22; text: toggle.text }
    }
}
