import QtQuick
import Kit

// Who is playing, and their coins. Its children are the small buttons on the right.
HubBar {
    default property alias buttons: row.data

    atTop: true

    Avatar { objectName: "hub_avatar"; x: 36; y: 6; size: 100 }
    Heading { objectName: "hub_username"; x: 154; y: 14; width: 330; height: 50; size: 36; shrink: true }
    Label { objectName: "hub_level"; x: 154; y: 64; size: 26; muted: true }
    Well {
        x: 500; y: 26; width: 240; height: 60
        radius: 30

        CoinAmount { label: "hub_coins"; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 32 }
    }
    RoundButton { objectName: "hub_buy_coins"; x: 706; y: 22; size: 68; icon: "plus"; finish: "jade" }
    Row { id: row; anchors { right: parent.right; rightMargin: 40 } y: 6; spacing: 30 }
}
