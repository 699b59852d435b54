import QtQuick
import Kit
import Kit.Native

// A picture, drawn once at its width and height, which it must be given.
//   source      a path under assets/; `fallback` shows when it is empty or unreadable, and else `drawing`,
//               the text of an SVG document
//   mode        "fit", "crop" or "stretch"
//   color       multiplies it
//   radius      rounds its corners
//   resolution  raise it for a picture that is scaled up
//   fillAmount  the part drawn, from the left
//   material    "", "grey", or "dissolve" with `noise_fade`
PictureItem {
    id: root

    property string behaviour
    property string kitBehaviour
    property real noise_fade: 1

    layer.enabled: material === "dissolve" && noise_fade < 1 && Device.shaders
    layer.effect: DissolveEffect { noise_fade: root.noise_fade }
}
