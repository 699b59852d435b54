import QtQuick
import Kit

// A soft round light.
Picture {
    width: 200
    height: 200
    source: "art/ui/glow.svg"
    mode: "stretch"
    color: Theme.gold
    resolution: 0.5
}
