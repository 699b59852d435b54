#pragma once

#include "display/view.h"

namespace Vyrmane::FX {

/// The number that floats up from a hit.
class DamageFX : public View {
public:
    void SetValue(int value) { SetValue(std::to_string(value)); }
    void SetValue(std::string_view text) { Require<Text>("text_value")->SetText(text); }
};

}  // namespace Vyrmane::FX
