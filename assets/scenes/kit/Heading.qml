import QtQuick
import Kit

Label {
    size: Theme.large
    bold: true
    color: light ? Theme.lacquer : Theme.brightGold
    font.letterSpacing: size / 12
}
