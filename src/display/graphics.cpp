/*
 * Turns text and picture calls into item properties, while raw pixels go straight to the picture
 * item.
 */
#include "display/graphics.h"

#include "display/qt/picture_item.h"
#include "platform/text.h"

namespace Vyrmane {

void Text::SetText(std::string_view text) {
    // Turned off first, so that markup in the new text is never interpreted.
    Set("styled", false);
    Set("text", text);
}

void Text::SetStyledText(std::string_view text) {
    Set("text", Texts::Replace(text, "\n", "<br>"));
    Set("styled", true);
}

// The scene loader gives this handle to picture items only.

void Image::SetSprite(std::string_view path) {
    // Pixels take precedence over the file, so they have to go.
    static_cast<PictureItem&>(GetItem()).SetPixels({});
    Set("source", path);
}

void Image::SetTexture(const Texture& texture) {
    static_cast<PictureItem&>(GetItem()).SetPixels(texture.GetImage());
}

bool Image::HasTexture() const {
    return static_cast<PictureItem&>(GetItem()).HasPixels();
}

}  // namespace Vyrmane
