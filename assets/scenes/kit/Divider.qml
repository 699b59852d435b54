import QtQuick
import Kit

// A gilt rule with a lozenge in the middle.
Picture {
    width: parent.width
    height: 16
    mode: "stretch"
    drawing: `<svg viewBox="0 0 ${width} 16"><g fill="#b8954a">
        <path d="M0 8L${width / 2 - 16} 6.5V9.5ZM${width} 8L${width / 2 + 16} 6.5V9.5Z"/>
        <path d="M${width / 2} 1l8 7l-8 7l-8 -7Z"/></g></svg>`
}
