pragma Singleton
import QtQuick

// The colours and measures of every screen. Lengths are canvas units: 1920 x 1080 fit the window.
QtObject {
    readonly property color ink: "#16141a"
    readonly property color paper: "#f1e6cf"
    readonly property color lacquer: "#7d1a17"
    readonly property color vermilion: "#c8372d"
    readonly property color gold: "#d8b25a"
    readonly property color jade: "#3f8f7a"
    readonly property color indigo: "#27405f"

    readonly property color brightGold: "#f7e3a1"
    readonly property color darkGold: "#8a6a30"
    readonly property color muted: "#b0a48e"
    readonly property color mutedInk: "#6f6150"
    readonly property color error: "#ff8a78"
    readonly property color success: "#7fd8b8"
    readonly property color well: "#c00c0b10"
    readonly property color shade: "#b8080609"

    readonly property string font: "LXGW WenKai"
    readonly property int small: 24
    readonly property int body: 30
    readonly property int large: 38
    readonly property int title: 48
    readonly property int huge: 84

    readonly property int controlHeight: 80
    readonly property int gap: 20
    readonly property int padding: 48
    readonly property int quickMs: 90
    readonly property real disabledOpacity: 0.5

    readonly property real worldUnit: 108

    // Top, bottom and edge of each finish of a Plaque.
    readonly property var finishes: ({
        vermilion: ["#d9503c", "#861a16", "#e9cb7c"],
        lacquer: ["#7d1f1b", "#3f0d0d", "#d8b25a"],
        indigo: ["#3a5a82", "#1a2b43", "#c4a256"],
        jade: ["#52a88f", "#215546", "#e9cb7c"],
        gold: ["#f7e3a1", "#c0923a", "#fff3c8"],
        ink: ["#2c2633", "#15131a", "#a5843f"],
        paper: ["#f6eedb", "#e4d3ae", "#a5843f"],
        stone: ["#57535a", "#333036", "#7c766c"]
    })

    function icon(name) {
        return name ? "art/ui/" + name + ".svg" : ""
    }

    // Whether the nearest surface under an item is light, so that its text must be dark.
    function isOnLight(item) {
        for (; item; item = item.parent) {
            if (item.lightSurface !== undefined)
                return item.lightSurface
        }
        return false
    }
}
