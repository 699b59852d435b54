#pragma once

#include <string_view>

#include "core/content/card_attributes.h"
#include "display/view.h"

// For widgets whose parts are optional: each of these does nothing for a null part.

namespace Vyrmane::UI {

inline void ShowPart(Widget* part, bool shown) {
    if (part)
        part->SetActive(shown);
}

inline void SetPartText(Text* part, std::string_view text) {
    if (part)
        part->SetText(text);
}

inline void SetPartSprite(Image* part, std::string_view sprite) {
    if (part)
        part->SetSprite(sprite);
}

inline Color ToColor(const ColorData& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Raises `widget.onClick` or `widget.onClickRight`, with the widget, when its node is clicked.
template <class T>
void ForwardClicks(T& widget) {
    widget.Node().Pointer().onClick.Add(&widget, [&widget](const PointerEvent& event) {
        (event.button == MouseButton::Left ? widget.onClick : widget.onClickRight).Raise(widget);
    });
}

}  // namespace Vyrmane::UI
