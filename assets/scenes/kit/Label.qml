import QtQuick
import Kit

// A text: plain unless `styled`, dark on light surfaces and light on dark ones. Given a width, it ends in an
// ellipsis, or with `wrap` it breaks into lines. With `shrink` it first gets smaller to fit.
Text {
    property string behaviour
    property int size: Theme.body
    property bool bold
    property bool styled
    property bool wrap
    property bool shrink
    property bool centered
    // A dark edge, for text on a picture.
    property bool outlined
    property bool muted
    readonly property bool light: Theme.isOnLight(parent)

    color: light ? (muted ? Theme.mutedInk : Theme.ink) : (muted ? Theme.muted : Theme.paper)
    font.family: Theme.font
    font.pixelSize: size
    font.bold: bold
    textFormat: styled ? Text.StyledText : Text.PlainText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    fontSizeMode: shrink ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.max(1, size / 2)
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: wrap && !centered ? Text.AlignTop : Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
}
