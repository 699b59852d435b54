import QtQuick
import Kit

// One line of text. `numeric` takes digits only; `selectAllOnFocus` lets the first key replace a given text.
Node {
    id: root

    readonly property string kind: "InputField"
    property alias text: input.text
    property alias readOnly: input.readOnly
    property alias maximumLength: input.maximumLength
    property string placeholder
    property string icon
    property bool password
    property bool numeric
    property bool centered
    property bool selectAllOnFocus
    property int size: Theme.body
    readonly property bool editing: input.activeFocus
    readonly property bool lightSurface: false

    function edit() {
        input.forceActiveFocus()
    }

    width: 480
    height: 76
    opacity: enabled ? 1 : Theme.disabledOpacity

    RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
    Well { anchors.fill: parent; lit: root.editing && !root.readOnly }
    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; name: root.icon; size: 36; color: Theme.gold }
    Label {
        anchors { fill: input; leftMargin: input.leftPadding }
        text: root.placeholder
        size: root.size
        centered: root.centered
        color: "#857b6c"
        visible: input.text === "" && input.preeditText === ""
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: root.icon ? 68 : 20; rightMargin: 20 }
        clip: contentWidth > width
        color: readOnly ? Theme.muted : Theme.paper
        font { family: Theme.font; pixelSize: root.size }
        selectionColor: Theme.jade
        selectByMouse: true
        maximumLength: 200
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: root.centered ? TextInput.AlignHCenter : TextInput.AlignLeft
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "●"
        validator: root.numeric ? digits : null
        inputMethodHints: root.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        // After the press that gave the focus has placed the cursor.
        onActiveFocusChanged: if (activeFocus && root.selectAllOnFocus) Qt.callLater(selectAll)
    }
}
