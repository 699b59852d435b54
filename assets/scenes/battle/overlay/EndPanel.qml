import QtQuick
import Kit

Veil {
    id: root
    property bool won
    behaviour: "EndGamePanel"

    Glow { anchors.centerIn: parent; width: 1900; height: 1400; color: root.won ? "#90d8b25a" : "#7027405f" }
    Sparks { anchors.fill: frame; anchors.margins: -160; playing: root.won; rate: 40; lifeMs: 2200; spread: 30 }
    Frame {
        id: frame
        anchors { centerIn: parent; verticalCenterOffset: 40 }
        width: 1040
        height: 540 + rewards.height
        padding: 0
        scale: 0.85 + 0.15 * root.opacity

        Plaque {
            x: 270; y: -90; width: 500; height: 170
            finish: root.won ? "vermilion" : "indigo"
            notch: 30
            edge: 5
            inlay: 10
            Heading { objectName: "winner_text"; anchors { fill: parent; leftMargin: 20 } size: 108; font.letterSpacing: 20; centered: true; outlined: true }
        }

        Glow { objectName: "winner_glow"; width: 480; height: 480; color: Theme.brightGold }
        Avatar { objectName: "player_avatar"; x: 160; y: 120; size: 210; enabled: false }
        Avatar { objectName: "other_avatar"; x: 670; y: 120; size: 210; enabled: false }
        Icon { x: 470; y: 175; name: "sword"; size: 100; color: Theme.gold }
        Label { objectName: "player_name"; x: 85; y: 340; width: 360; height: 50; size: 36; bold: true; centered: true; shrink: true }
        Label { objectName: "other_name"; x: 595; y: 340; width: 360; height: 50; size: 36; bold: true; centered: true; shrink: true }

        Row {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            y: 412
            height: coins.text || xp.text ? 80 : 0
            spacing: 70
            CoinAmount { id: coins; label: "coins_text"; size: 40; visible: text !== "" }
            CoinAmount { id: xp; label: "xp_text"; icon: "xp"; size: 40; visible: text !== "" }
        }
        Button { objectName: "quit"; x: 350; y: frame.height - 124; width: 340; text: "返回主菜单" }
    }
}
