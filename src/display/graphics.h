#pragma once

#include <string>
#include <string_view>

#include "display/widget.h"

namespace Vyrmane {

/// A `Label`.
class Text : public Widget {
public:
    /// Always drawn as it stands, markup included.
    void SetText(std::string_view text);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    /// For authored texts only, never a player's or a server's: <b>, <i> and <font color> take effect.
    void SetStyledText(std::string_view text);

    std::string GetText() const { return Get("text", ""); }

    void SetColor(Color color) { Set("color", color); }
    Color GetColor() const { return Get("color", Color{}); }
    void SetFontSize(int canvas_units) { Set("size", canvas_units); }
};

/// A `Picture`.
class Image : public Widget {
public:
    /// A path under `assets/`, or empty for none. For a file that cannot be read, the authored `fallback`
    /// shows.
    void SetSprite(std::string_view path);
    /// Empty while a texture is shown.
    std::string GetSprite() const { return HasTexture() ? "" : Get("source", ""); }

    /// Shown until the next `SetSprite`.
    void SetTexture(const Texture& texture);
    bool HasTexture() const;

    /// Multiplies the picture; white leaves it as it is. Each new red, green or blue costs a pass over its
    /// pixels, so animate only the alpha.
    void SetColor(Color color) { Set("color", color); }
    Color GetColor() const { return Get("color", Color{}); }

    /// The part that is drawn, from the left: 0 to 1.
    void SetFillAmount(float amount) { Set("fillAmount", Clamp01(amount)); }
    float GetFillAmount() const { return Get("fillAmount", 1.0F); }
};

/// A `Sparks`, or any item of the kind "Particles" with a `playing` property.
class Particles : public Widget {
public:
    void Play() { Set("playing", true); }
    /// What is in flight lives out its time.
    void Stop() { Set("playing", false); }
    bool IsPlaying() const { return Get("playing", false); }
};

}  // namespace Vyrmane
