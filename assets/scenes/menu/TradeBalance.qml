import QtQuick
import Kit

// The player's coins, in a dialog that hides the header.
Row {
    spacing: 14

    Label { anchors.verticalCenter: parent.verticalCenter; size: 26; muted: true; text: "持有金币" }
    CoinAmount { label: "balance"; size: 28 }
}
