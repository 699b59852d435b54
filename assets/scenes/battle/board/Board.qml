import QtQuick
import Kit

// The mat with its twelve slots, and the cards on them. It fills the world's plane.
Node {
    id: root

    property bool own_turn
    property bool other_turn

    behaviour: "GameBoard"
    anchors.fill: parent

    Item {
        x: 470; y: 112; width: 980; height: 716

        Side { own: true; lit: root.own_turn }
        Side { x: 490; lit: root.other_turn }
        Medallion {
            property string hover_text: "前排的牌保护后排，场上的角色保护玩家。"
            property int hover_text_size: 28
            objectName: "divide"
            behaviour: "HoverTarget"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8; width: 56; height: 56
            finish: "lacquer"
            Icon { anchors.centerIn: parent; name: "sword"; size: 32; color: Theme.brightGold }
        }
    }
    Node { objectName: "card_area"; anchors.fill: parent }
}
