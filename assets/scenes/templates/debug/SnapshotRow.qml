import QtQuick
import Kit

Node {
    width: parent ? parent.width : 0
    height: 52

    Button { objectName: "load"; width: 96; height: parent.height; size: 20; finish: "jade"; text: "加载" }
    SecondaryButton { objectName: "delete"; x: 102; width: 96; height: parent.height; size: 20; text: "删除" }
    Label { objectName: "filename"; x: 206; width: parent.width - x; height: parent.height; size: 18; shrink: true }
}
