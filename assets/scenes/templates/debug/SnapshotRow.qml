import QtQuick
import Kit

// The name on a line of its own, so that it stays readable in the tool's narrow column.
Node {
    width: parent ? parent.width : 0
    height: 84

    Label { objectName: "filename"; width: parent.width; height: 28; size: 18; shrink: true }
    Button { objectName: "load"; y: 34; width: 96; height: 48; size: 20; finish: "jade"; text: "加载" }
    SecondaryButton { objectName: "delete"; x: 104; y: 34; width: 96; height: 48; size: 20; text: "删除" }
}
