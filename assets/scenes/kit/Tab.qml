import QtQuick
import Kit

// A tab with a look of its own: give it a child named "highlight", and one named "red_dot" if it is a mail tab.
Clickable {
    property string group
    property bool active
    // The objectName of the panel that it shows.
    property string ui_panel
    property bool is_mail_tab

    kitBehaviour: "TabButton ButtonAudio"
}
