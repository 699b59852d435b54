#pragma once

#include "display/view.h"

namespace Vyrmane::UI {

/// Tells when the `Slider` that it sits on is taken, moved and let go.
class SliderDrag : public View {
public:
    float GetValue() const { return GetSlider().GetValue(); }
    void SetValue(float value) { GetSlider().SetValue(value); }
    float GetMinValue() const { return GetSlider().GetMin(); }
    void SetMinValue(float value) { GetSlider().SetRange(value, GetMaxValue()); }
    float GetMaxValue() const { return GetSlider().GetMax(); }
    void SetMaxValue(float value) { GetSlider().SetRange(GetMinValue(), value); }

    Event<> onStartDrag;
    Event<> onEndDrag;
    Event<> onValueChanged;

protected:
    void Awake() override;

private:
    Slider& GetSlider() const { return *Require<Slider>(); }
};

}  // namespace Vyrmane::UI
