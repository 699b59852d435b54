import QtQuick
import Kit

Rectangle {
    width: 18; height: 18; radius: 9
    color: Theme.brightGold
    border { width: 3; color: Theme.lacquer }
}
