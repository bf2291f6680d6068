#include "cards/CardLibraryAccess.h"

#include "cards/BackDesigns.h"
#include "cards/CardImageCache.h"
#include "cards/FaceLayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Images are rendered at most this many device pixels high; larger cards are scaled up from it.
constexpr int MaxRenderHeight = 2400;

CardImageCache& cache()
{
    static CardImageCache instance;
    return instance;
}

// The target rectangle in device pixels, with its edges rounded to whole pixels so that cards
// drawn side by side at a fractional device pixel ratio still touch without gap or overlap.
QRect deviceRect(const QTransform& toDevice, const QRectF& logical)
{
    const QRectF mapped = toDevice.mapRect(logical);
    const QPoint topLeft(std::lround(mapped.left()), std::lround(mapped.top()));
    const QPoint bottomRight(std::lround(mapped.right()), std::lround(mapped.bottom()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

void drawAligned(QPainter& painter, const QRect& target, std::int32_t card, std::int32_t mode, qreal ratio)
{
    const QImage& image = cache().image(card, mode, target.size(), ratio);
    painter.save();
    // The painter's world sits on top of the device's own pixel ratio; undo both to copy the
    // image pixel for pixel. A widget's painter also carries the widget's offset in its window,
    // which stays, so the image's place is found back through the transform now in force.
    const qreal deviceRatio = painter.device()->devicePixelRatio();
    painter.setTransform(QTransform::fromScale(1 / deviceRatio, 1 / deviceRatio));
    painter.drawImage(painter.deviceTransform().inverted().map(QPointF(target.topLeft())), image);
    painter.restore();
}

void drawScaled(QPainter& painter, const QRectF& target, QSize renderSize, std::int32_t card,
    std::int32_t mode, qreal ratio)
{
    const QImage& image = cache().image(card, mode, renderSize, ratio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace

bool CardLibrary::isDrawable(std::int32_t card, std::int32_t mode)
{
    if (mode == FaceMode)
        return card >= 0 && card <= 51;
    return mode == BackMode && BackDesigns::indexOf(card) >= 0;
}

void CardLibrary::releaseBacksOtherThan(std::int32_t code)
{
    cache().keepOnlyBack(code);
}

int CardLibrary::cachedImageCount()
{
    return cache().count();
}

int CardLibrary::plainEdge(std::int32_t width, std::int32_t height)
{
    return std::max(1, int(std::floor(FaceLayout(QSizeF(width, height)).plainEdge())));
}

bool cdtInit(std::int32_t& width, std::int32_t& height)
{
    width = CardLibrary::NaturalWidth;
    height = CardLibrary::NaturalHeight;
    return true;
}

bool cdtDrawExt(QPainter* dc, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
    std::int32_t card, std::int32_t mode, std::int32_t /*colour*/)
{
    if (!dc || !dc->isActive() || width <= 0 || height <= 0 || !CardLibrary::isDrawable(card, mode))
        return false;
    const QRectF logical(x, y, width, height);
    const QTransform toDevice = dc->deviceTransform();
    const QRect target = deviceRect(toDevice, logical);
    if (target.isEmpty())
        return false;
    // Device pixels per logical pixel of the card, whatever mix of screen ratio and painter scale.
    const qreal ratio = qreal(target.height()) / height;
    const bool axisAligned = toDevice.type() <= QTransform::TxScale;
    if (axisAligned && target.height() <= MaxRenderHeight) {
        drawAligned(*dc, target, card, mode, ratio);
        return true;
    }
    const qreal shrink = std::min<qreal>(1.0, qreal(MaxRenderHeight) / target.height());
    const QSize renderSize(
        std::max(1, int(target.width() * shrink)), std::max(1, int(target.height() * shrink)));
    drawScaled(*dc, logical, renderSize, card, mode, ratio * shrink);
    return true;
}

bool cdtTerm()
{
    cache().clear();
    return true;
}
