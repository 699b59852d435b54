#pragma once

#include <memory>

#include <QCache>
#include <QImage>
#include <QSGTexture>
#include <QSet>

class QQuickWindow;
class QSvgRenderer;

namespace Vyrmane {

/// Everything that decides a picture's pixels.
struct PictureLook {
    enum Mode { Fit, Crop, Stretch };

    QString path;   ///< Under `assets/`, or the text of an SVG document.
    QImage pixels;  ///< Drawn instead of the file, unless null.
    QSize size;
    Mode mode = Fit;
    QRgb tint = qRgb(255, 255, 255);
    bool grey = false;
    double roundness = 0;  ///< The corners' radius as a share of the shorter side.

    /// Names all but the size.
    QString Key() const;
};

/// Draws pictures at the size at which they are shown, each once, and shares the textures.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    /// Whether the file is a picture that can be drawn. One that is not is logged, once.
    bool CanDraw(const QString& path);

    std::shared_ptr<QSGTexture> GetTexture(const PictureLook& look, QQuickWindow& window);

    /// Textures must not outlive the window's renderer.
    void Clear() { textures.clear(); }

private:
    QSvgRenderer& GetDrawing(const QString& path);
    QImage Draw(const PictureLook& look);

    QCache<QString, QSvgRenderer> drawings;
    QCache<QString, std::shared_ptr<QSGTexture>> textures;
    QSet<QString> unreadable;
};

}  // namespace Vyrmane
