import QtQuick
import Kit

TabButton {
    group: "menu"
    width: 236
    height: 86
    size: 34
}
