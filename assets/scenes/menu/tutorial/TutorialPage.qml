import QtQuick
import Kit

// Its children are the page's figure, drawn over `image`. `body` may hold <br>, and <b> for key words.
Node {
    property string title
    property string body
    readonly property string text: body.replace(/<b>.*?<\/b>/g, `<font color="#b02a20">$&</font>`)
    property string image: "art/backdrops/arena_kunlun.svg"

    objectName: "page"
    anchors.fill: parent
    visible: false
}
