/*
 * Shows a picture that the shared cache draws at the item's size in device pixels. Changes lead to
 * Refresh, which requests a repaint, and a polish first if the file to show is still undecided.
 * The polish makes that choice, and updatePaintNode then keeps, replaces or drops the texture.
 * Fill amount and alpha are applied on the node, so animating them needs no new texture.
 */
#include "display/qt/picture_item.h"

#include <QSGImageNode>
#include <QSGOpacityNode>

#include "display/qt/stage.h"
#include "display/texture.h"

namespace Vyrmane {
namespace {

/// A texture serves until the size wanted differs by this factor, so that a growing item is seldom redrawn.
constexpr double kSizeSlack = 1.15;

struct PictureNode final : QSGOpacityNode {
    bool Serves(const PictureLook& look) const {
        // A texture 100 pixels wide serves widths from 87 to 114.
        const auto near = [](double a, double b) { return a < b * kSizeSlack && b < a * kSizeSlack; };
        return texture && key == look.Key() && near(size.width(), look.size.width()) &&
               near(size.height(), look.size.height());
    }

    QSGImageNode* image = nullptr;
    // The image node does not own its texture, so this share keeps it alive after the cache evicts
    // it.
    std::shared_ptr<QSGTexture> texture;
    QString key;
    QSize size;
    double pixel_scale = 0;
};

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &PictureItem::lookChanged, this, &PictureItem::Refresh);
    connect(&Stage::Get().GetDevice(), &Device::pixelScaleChanged, this, &PictureItem::Refresh);
    connect(this, &PictureItem::sourceChanged, this, [this] {
        resolved = false;
        Refresh();
    });
}

void PictureItem::SetPixels(const QImage& value) {
    // Compares identity, not pixels: setting the same image again, or none when there is none,
    // does nothing.
    if (std::exchange(pixels, value).cacheKey() != value.cacheKey())
        Refresh();
}

// A hidden picture costs nothing: its file is read when it is first shown.
void PictureItem::Refresh() {
    if (!isVisible())
        return;
    if (!resolved)
        polish();
    update();
}

void PictureItem::updatePolish() {
    // Visibility is tested first, so a hidden item stays unresolved and is tried again once shown.
    if (!isVisible() || std::exchange(resolved, true))
        return;
    PictureCache& cache = Stage::Get().GetPictures();
    shown = cache.CanDraw(source) ? source : cache.CanDraw(fallback) ? fallback : drawing;
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Refresh();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Refresh ignores hidden items, so changes made meanwhile are caught up here.
    if (change == ItemVisibleHasChanged)
        Refresh();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Takes ownership of the old node: returning null deletes it, and release hands it back to the
    // scene graph.
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    Stage& stage = Stage::Get();
    const double pixel_scale = stage.GetPixelScale() * resolution;
    const QSize wanted =
        (size() * pixel_scale).toSize().boundedTo({Texture::kMaxSidePixels, Texture::kMaxSidePixels});
    if (!isVisible() || wanted.isEmpty() || fill_amount <= 0 || (shown.isEmpty() && pixels.isNull()))
        return nullptr;

    // A radius of 20 on an item of 100 x 50 gives 20 / 50 = 0.4. The size check above rules out a
    // division by zero.
    const PictureLook look{.path = shown,
                           .pixels = pixels,
                           .size = wanted,
                           .mode = mode == "crop"      ? PictureLook::Crop
                                   : mode == "stretch" ? PictureLook::Stretch
                                                       : PictureLook::Fit,
                           .tint = color.rgb(),
                           .grey = material == "grey",
                           .roundness = std::min(radius / std::min(width(), height()), 0.5)};
    if (!node) {
        node = std::make_unique<PictureNode>();
        node->image = window()->createImageNode();
        node->image->setFiltering(QSGTexture::Linear);
    }
    // A new node has scale 0, so it fetches a texture. A changed scale does so too, even within
    // the slack.
    if (std::exchange(node->pixel_scale, pixel_scale) != pixel_scale || !node->Serves(look)) {
        const auto texture = stage.GetPictures().GetTexture(look, *window());
        // The old texture is released only after the image node points to the new one.
        node->image->setTexture(texture.get());
        node->texture = texture;
        node->key = look.Key();
        node->size = wanted;
    }
    node->image->setRect(0, 0, width() * fill_amount, height());
    // Measured in the texture's own pixels, as its size may differ from the item's: at a fill of
    // 0.25, an item 200 wide shows 50 units from 55 pixels of a texture 220 wide.
    node->image->setSourceRect(0, 0, node->size.width() * fill_amount, node->size.height());
    node->setOpacity(color.alphaF());
    if (!node->image->parent())
        node->appendChildNode(node->image);
    return node.release();
}

}  // namespace Vyrmane
