/*
 * Keeps rendered card images in a QCache, keyed by card, mode, device width and height and the
 * pixel ratio in thousandths, with each image costed at its byte size. image() returns a cached
 * image on a hit. On a miss it renders the image through CardArt in logical units and inserts it.
 * A miss at a size or ratio other than the one held first empties the cache, so the images held
 * always share one size. keepOnlyBack drops the other back designs while keeping every face.
 */
#include "cards/CardImageCache.h"

#include "cards/CardArt.h"
#include "cards/CardLibraryAccess.h"

#include <QPainter>
#include <cmath>

CardImageCache::CardImageCache(qsizetype budgetBytes)
    : images(budgetBytes)
{
}

const QImage& CardImageCache::image(
    std::int32_t card, std::int32_t mode, QSize deviceSize, qreal devicePixelRatio)
{
    // Storing the ratio as rounded thousandths gives the key an exact integer to compare. For
    // example, 1.25 becomes 1250, and 1.0004 becomes 1000, the same key as 1.0.
    const Key key { card, mode, deviceSize.width(), deviceSize.height(),
        std::llround(devicePixelRatio * 1000) };
    if (QImage* cached = images.object(key))
        return *cached;
    // This runs only on a miss. A hit at the held size has already returned, so switching sizes
    // costs one full clear.
    if (deviceSize != heldSize || key.ratioMillis != heldRatioMillis) {
        images.clear();
        heldSize = deviceSize;
        heldRatioMillis = key.ratioMillis;
    }
    auto* rendered = new QImage(render(key, devicePixelRatio));
    // The QCache owns the image once it is inserted. The cost is held at least 1, so even an image
    // of 0 bytes counts against the budget. The returned reference lasts until a later call evicts
    // or clears the entry.
    images.insert(key, rendered, std::max<qsizetype>(1, rendered->sizeInBytes()));
    return *rendered;
}

void CardImageCache::clear()
{
    images.clear();
}

void CardImageCache::keepOnlyBack(std::int32_t code)
{
    // keys() returns a copied list, so removing entries does not disturb the loop.
    for (const Key& key : images.keys())
        if (key.mode == CardLibrary::BackMode && key.card != code)
            images.remove(key);
}

QImage CardImageCache::render(const Key& key, qreal devicePixelRatio)
{
    // The transparent fill keeps the area outside the rounded corners see-through.
    QImage image(key.width, key.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(devicePixelRatio, devicePixelRatio);
    // After the scale, the art is painted in logical units. For example, a 142 x 192 image at
    // ratio 2 is painted as a 71 x 96 card.
    const QSizeF logicalSize(key.width / devicePixelRatio, key.height / devicePixelRatio);
    if (key.mode == CardLibrary::FaceMode)
        CardArt::paintFace(painter, logicalSize, key.card);
    else
        CardArt::paintBack(painter, logicalSize, key.card);
    return image;
}
