/*
 * Turns encoded picture bytes into shared pixels and back into PNG, checking the format and the
 * stated size before it decodes any pixels.
 */
#include "display/texture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace Vyrmane {

Texture::Texture(const QImage& image) : image(std::make_shared<QImage>(image)) {}

std::optional<Texture> Texture::Decode(ByteView file) {
    // The bytes are not copied, so `file` has to stay alive until `read` has filled an image of
    // its own below.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), std::ssize(file));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Not SVG, which can name local files and take any time to draw.
    if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format()))
        return std::nullopt;
    // The size is known before the pixels are decoded. 4096 by 10 passes, 4097 by 10 does not, and
    // a file that states no size counts as empty and is refused.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > kMaxSidePixels)
        return std::nullopt;
    const QImage image = reader.read();
    return image.isNull() ? std::nullopt : std::optional(Texture(image));
}

Bytes Texture::EncodePng() const {
    QBuffer buffer;
    image->save(&buffer, "png");
    return Bytes(buffer.data().begin(), buffer.data().end());
}

int Texture::GetWidth() const {
    return image->width();
}

int Texture::GetHeight() const {
    return image->height();
}

}  // namespace Vyrmane
