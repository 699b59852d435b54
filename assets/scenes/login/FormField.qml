import QtQuick
import Kit

InputField {
    width: parent.width
}
