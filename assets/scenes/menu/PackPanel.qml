import QtQuick
import Kit
import "../packs"

Panel {
    behaviour: "PackPanel"

    Rectangle { anchors.fill: parent; color: Theme.shade }
    Item {
        anchors.centerIn: parent
        width: 1800
        height: 792

        ScrollGrid { grid: "grid_content"; width: 1400; height: parent.height; cellWidth: 440; cellHeight: 768 }
        Heading { objectName: "no_packs"; width: 1400; height: parent.height; centered: true; outlined: true; text: "暂时没有卡包在售" }
        Frame {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 400
            height: 768
            finish: "lacquer"
            padding: 40

            Heading { y: 20; width: parent.width; size: 42; centered: true; text: "我的卡包" }
            Divider { y: 84 }
            Item {
                x: parent.width / 2
                y: 290

                Rays { anchors.centerIn: parent; size: 380; opacity: 0.5 }
                Picture { anchors.centerIn: parent; width: 290; height: 290; source: "art/ui/trigrams.svg"; color: Theme.gold; opacity: 0.5 }
                Medallion { anchors.centerIn: parent; width: 170; height: 170; finish: "vermilion" }
                Icon { anchors.centerIn: parent; name: "pack"; size: 100; color: Theme.brightGold }
            }
            Heading { id: count; objectName: "unopened"; y: 456; width: parent.width; height: 90; size: Theme.huge; centered: true; shrink: true }
            Label { y: 546; width: parent.width; size: 28; centered: true; text: "个卡包待开启" }
            Button {
                objectName: "open_packs"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 260
                text: "打开卡包"
                finish: count.text === "0" ? "ink" : "gold"
            }
        }
    }
}
