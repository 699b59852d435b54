/*
 * Draws pictures in memory at the size asked for and keeps the results as textures. CanDraw
 * screens a path and remembers the failures. GetTexture looks for the look's key plus its size
 * and, on a miss, runs Draw and makes a texture of the image. Parsed SVG drawings are kept apart
 * from the textures, so that one drawing can serve several sizes.
 */
#include "display/qt/picture_cache.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSvgRenderer>

#include "display/qt/convert.h"
#include "display/texture.h"
#include "platform/app.h"

namespace Vyrmane {
namespace {

constexpr int kKeptDrawings = 256;
// Each texture is charged its pixel count: one of 1000 x 1000 costs 1,000,000, so 48 of them fit.
constexpr qsizetype kKeptPixels = 48'000'000;
constexpr int kFull = 255;

QString FileOf(const QString& path) {
    return ToQt(AssetPath(path.toStdString()));
}

bool IsDocument(const QString& path) {
    return path.endsWith("</svg>");
}

bool IsSvg(const QString& path) {
    return path.endsWith(".svg") || IsDocument(path);
}

QRectF Place(QSizeF natural, const PictureLook& look) {
    // Indexed by PictureLook::Mode, so both must keep the same order.
    constexpr Qt::AspectRatioMode kModes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                              Qt::IgnoreAspectRatio};
    // For a look of 100 x 100, a natural size of 200 x 100 becomes 100 x 50 at y = 25 with Fit,
    // and 200 x 100 at x = -50 with Crop.
    QRectF place({}, natural.scaled(look.size, kModes[look.mode]));
    place.moveCenter(QRectF({}, look.size).center());
    return place;
}

void RoundCorners(QPainter& painter, const PictureLook& look) {
    const QRectF whole({}, look.size);
    const double radius = look.roundness * std::min(whole.width(), whole.height());
    QPainterPath corners;
    // Under the path's default odd-even fill, the area inside both shapes stays unfilled. Only
    // what lies outside the rounded rectangle is painted, and DestinationOut erases it.
    corners.addRect(whole.adjusted(-1, -1, 1, 1));
    corners.addRoundedRect(whole, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

std::span<QRgb> PixelsOf(QImage& image) {
    // Holds for 32-bit formats only: their lines need no padding, so the pixels form one unbroken
    // run.
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width()) * image.height()};
}

// Done here rather than in a shader, so that it costs nothing per frame and needs no graphics card.
void Recolour(QImage& image, const PictureLook& look) {
    for (QRgb& pixel : PixelsOf(image)) {
        const QRgb base = look.grey ? qRgb(qGray(pixel), qGray(pixel), qGray(pixel)) : pixel;
        // The colours are premultiplied and the factor is at most 1, so they cannot rise above the
        // unchanged alpha. A red of 200 under a tint red of 128 gives 200 * 128 / 255 = 100.
        pixel = qRgba(qRed(base) * qRed(look.tint) / kFull, qGreen(base) * qGreen(look.tint) / kFull,
                      qBlue(base) * qBlue(look.tint) / kFull, qAlpha(pixel));
    }
}

}  // namespace

QString PictureLook::Key() const {
    // An image's cache key changes when its pixels are modified, so altered pixels never match an
    // old texture.
    return (pixels.isNull() ? path : QString::number(pixels.cacheKey())) +
           QString::asprintf("|%d|%x|%d|%.3f", mode, tint, grey, roundness);
}

PictureCache::PictureCache() : drawings(kKeptDrawings), textures(kKeptPixels) {}
PictureCache::~PictureCache() = default;

bool PictureCache::CanDraw(const QString& path) {
    // Has to come first: a drawing that failed to parse stays in the cache, and would pass the
    // test for kept drawings below.
    if (path.isEmpty() || unreadable.contains(path))
        return false;
    if (IsSvg(path)) {
        if (drawings.contains(path) || (QFile::exists(FileOf(path)) && GetDrawing(path).isValid()))
            return true;
    } else if (const QSize size = QImageReader(FileOf(path)).size(); !size.isEmpty()) {
        if (std::max(size.width(), size.height()) <= Texture::kMaxSidePixels)
            return true;
    }
    unreadable.insert(path);
    qWarning("Cannot read the picture %s", qUtf8Printable(path));
    return false;
}

QSvgRenderer& PictureCache::GetDrawing(const QString& path) {
    if (!drawings.contains(path))
        drawings.insert(path,
                        IsDocument(path) ? new QSvgRenderer(path.toUtf8()) : new QSvgRenderer(FileOf(path)));
    // The cache owns the drawing and may delete it on a later insert, so the reference is for
    // immediate use.
    return *drawings[path];
}

std::shared_ptr<QSGTexture> PictureCache::GetTexture(const PictureLook& look, QQuickWindow& window) {
    const QString key = look.Key() + QString::asprintf("|%dx%d", look.size.width(), look.size.height());
    if (const auto* kept = textures[key])
        return *kept;

    QImage image = Draw(look);
    // An opaque picture is drawn without blending, and hides what is behind it from the renderer.
    if (std::ranges::all_of(PixelsOf(image), [](QRgb pixel) { return qAlpha(pixel) == kFull; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    std::shared_ptr<QSGTexture> texture(
        window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    // The cache owns this heap-allocated pointer and deletes it on eviction, or at once if the
    // cost exceeds the whole limit. The other shares keep the texture alive.
    textures.insert(key, new std::shared_ptr(texture), qsizetype{image.width()} * image.height());
    return texture;
}

QImage PictureCache::Draw(const PictureLook& look) {
    QImage image(look.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.pixels.isNull() && IsSvg(look.path)) {
        QSvgRenderer& drawing = GetDrawing(look.path);
        drawing.render(&painter, Place(drawing.viewBoxF().size(), look));
    } else if (const QImage source = look.pixels.isNull() ? QImage(FileOf(look.path)) : look.pixels;
               !source.isNull()) {
        // Cut first: a thin strip scaled whole to cover the picture could be of any size.
        const QSize cut = look.mode == PictureLook::Crop
                              ? look.size.scaled(source.size(), Qt::KeepAspectRatio)
                              : source.size();
        // To crop 400 x 200 for a look of 100 x 100, the cut is 200 x 200, taken from x = 100. At
        // least one pixel is kept each way.
        const QImage part =
            source.copy({QPoint(source.width() - cut.width(), source.height() - cut.height()) / 2,
                         cut.expandedTo({1, 1})});
        // A cropped part already has about the look's proportions, so filling the whole image
        // hardly distorts it.
        const QRect place = look.mode == PictureLook::Fit ? Place(part.size(), look).toRect() : image.rect();
        painter.drawImage(place, part.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (look.roundness > 0)
        RoundCorners(painter, look);
    // Painting must be finished before the pixels are changed directly.
    painter.end();
    if (look.grey || look.tint != PictureLook().tint)
        Recolour(image, look);
    return image;
}

}  // namespace Vyrmane
