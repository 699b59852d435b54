import QtQuick
import Kit

Button {
    finish: "indigo"
}
