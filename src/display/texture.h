#pragma once

#include <memory>
#include <optional>

#include "platform/bytes.h"

class QImage;

namespace Vyrmane {

/// A picture in memory, downloaded or rendered. Copies share the pixels.
class Texture {
public:
    static constexpr int kMaxSidePixels = 4096;

    explicit Texture(const QImage& image);

    /// Reads a PNG, JPEG or GIF file; none for anything else, broken or larger than `kMaxSidePixels`.
    static std::optional<Texture> Decode(ByteView file);

    Bytes EncodePng() const;
    int GetWidth() const;
    int GetHeight() const;
    const QImage& GetImage() const { return *image; }

private:
    std::shared_ptr<const QImage> image;
};

}  // namespace Vyrmane
