import QtQuick
import Kit
import "tutorial"

Dialog {
    behaviour: "TutorialPanel"
    title: "新手教程"
    frameWidth: 1720
    frameHeight: 900

    Node {
        objectName: "drag_area"
        width: parent.width
        height: 660

        Picture { objectName: "content_image"; width: 1040; height: 660; mode: "crop"; color: "#909090" }
        Rectangle { width: 1040; height: 660; color: "transparent"; border { color: Theme.gold; width: 2 } }
        TutorialPages { objectName: "pages"; width: 1040; height: 660 }
        Frame {
            x: 1060; width: parent.width - x; height: parent.height
            finish: "paper"
            ornate: false
            padding: 36

            Heading { objectName: "content_title"; width: parent.width; size: Theme.title; centered: true }
            Divider { y: 72 }
            Label { objectName: "content_text"; y: 104; width: parent.width; height: parent.height - y; size: 32; wrap: true; shrink: true; lineHeight: 1.15 }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        SecondaryButton { objectName: "prev"; width: 280; text: "上一步" }
        Heading { objectName: "page_number"; width: 220; height: Theme.controlHeight; centered: true }
        Button { objectName: "next"; width: 280 }
    }
}
