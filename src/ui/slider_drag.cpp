/*
 * Passes the press, release and value change of the slider on the same object on as argument-free
 * events.
 */
#include "ui/slider_drag.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(SliderDrag);

void SliderDrag::Awake() {
    Slider& slider = GetSlider();
    slider.Pointer().onDown.Add(this, [this] { onStartDrag.Raise(); });
    slider.Pointer().onUp.Add(this, [this] { onEndDrag.Raise(); });
    slider.onValueChanged.Add(this, [this] { onValueChanged.Raise(); });
}

}  // namespace Vyrmane::UI
