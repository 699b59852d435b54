/*
 * Views that draw their public fields, so an owner assigns a number and Update picks it up.
 * IconBar and IconValue do so only while auto_refresh is on; otherwise the owner calls Refresh.
 * Awake reads the authored values, with the fields' current ones as fallback.
 */
#include "ui/gauges.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(ProgressBar);
VYR_BEHAVIOUR(IconBar);
VYR_BEHAVIOUR(IconValue);

void ProgressBar::Awake() {
    fill = Require<Image>("fill");
    value = Authored("value", value);
    value_max = Authored("value_max", value_max);
}

void ProgressBar::Update() {
    constexpr float kSmallestMax = 0.01F;
    // The lower bound avoids dividing by zero: 0 of 0 gives 0 / 0.01, an empty bar.
    fill->SetFillAmount(value / std::max(value_max, kSmallestMax));
}

void IconBar::Awake() {
    icons = FindAll<Image>();
    value = Authored("value", value);
    max_value = Authored("max_value", max_value);
    auto_refresh = Authored("auto_refresh", auto_refresh);
    sprite_full = Authored("sprite_full", "");
    sprite_empty = Authored("sprite_empty", "");
}

void IconBar::Update() {
    if (auto_refresh)
        Refresh();
}

void IconBar::Refresh() {
    for (int i = 0; i < std::ssize(icons); ++i) {
        // With six icons, value 2 and max_value 4, two are full, two empty and two off. A value
        // above max_value still shows in full.
        icons[i]->SetActive(i < value || i < max_value);
        icons[i]->SetSprite(i < value ? sprite_full : sprite_empty);
    }
}

void IconBar::SetMat(Material material) {
    for (Image* icon : icons)
        icon->SetMaterial(material);
}

void IconValue::Awake() {
    image = Require<Image>();
    values = Node().GetList("values");
    value = Authored("value", value);
    auto_refresh = Authored("auto_refresh", auto_refresh);
}

void IconValue::Update() {
    if (auto_refresh)
        Refresh();
}

// A value outside the list leaves the last sprite in place.
void IconValue::Refresh() {
    // An empty sprite draws nothing; switching the object off would stop these steps too.
    if (value >= 0 && value < std::ssize(values))
        image->SetSprite(values[value]);
}

}  // namespace Vyrmane::UI
