#include "cards/BackDesigns.h"
#include "cards/CardArt.h"
#include "cards/FacePalette.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The painter of a design; a code of no design gets the default design's.
BackDesigns::Painter painterFor(int designCode)
{
    const int index = BackDesigns::indexOf(designCode);
    return BackDesigns::All[index >= 0 ? index : BackDesigns::indexOf(BackDesigns::DefaultCode)].paint;
}

// Moves the edges of `rect` to the nearest device pixel boundaries, so that the panel's straight
// edges come out sharp rather than smeared across two pixels; a rectangle too thin for that is
// left as it is.
QRectF snappedToDevicePixels(const QPainter& painter, const QRectF& rect)
{
    bool invertible = false;
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted(&invertible);
    if (!invertible || toDevice.type() > QTransform::TxScale)
        return rect;
    const QRectF device = toDevice.mapRect(rect);
    const QPointF topLeft(std::round(device.left()), std::round(device.top()));
    const QPointF bottomRight(std::round(device.right()), std::round(device.bottom()));
    const QRectF snapped(topLeft, bottomRight);
    return snapped.isEmpty() ? rect : toLogical.mapRect(snapped);
}

// The white card with its thin dark border, the pen inset by half its width so that it stays on
// the card; returns the card's corner radius.
qreal paintBlankCard(QPainter& painter, QSizeF size)
{
    const qreal radius = std::min(size.width(), size.height()) * 0.06;
    const qreal borderWidth = std::max<qreal>(1, size.width() / 120);
    const qreal inset = borderWidth / 2;
    painter.setPen(QPen(FacePalette::Border, borderWidth));
    painter.setBrush(FacePalette::Paper);
    painter.drawRoundedRect(
        QRectF(QPointF(inset, inset), size - QSizeF(borderWidth, borderWidth)), radius, radius);
    return radius;
}

// Paints the design into an image at the device's resolution, without the rounded clip that would
// make each of its many strokes slow.
QImage renderedDesign(const QPainter& painter, const QRectF& panel, int designCode)
{
    const QSizeF deviceSize = painter.deviceTransform().mapRect(panel).size();
    QImage design(std::max(1, int(std::ceil(deviceSize.width()))),
        std::max(1, int(std::ceil(deviceSize.height()))), QImage::Format_ARGB32_Premultiplied);
    design.fill(Qt::transparent);
    QPainter designPainter(&design);
    designPainter.setRenderHints(painter.renderHints());
    designPainter.scale(design.width() / panel.width(), design.height() / panel.height());
    designPainter.translate(-panel.topLeft());
    painterFor(designCode)(designPainter, panel);
    return design;
}

// Fills the panel's rounded outline with the rendered design, one image pixel to a device pixel.
void paintPanel(QPainter& painter, const QRectF& panel, qreal radius, const QImage& design)
{
    QTransform placement;
    placement.translate(panel.left(), panel.top());
    placement.scale(panel.width() / design.width(), panel.height() / design.height());
    QBrush brush(design);
    brush.setTransform(placement);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(panel, radius, radius);
}

} // namespace

void CardArt::paintBack(QPainter& painter, QSizeF size, int designCode)
{
    painter.save();
    const qreal cardRadius = paintBlankCard(painter, size);
    const qreal margin = std::max<qreal>(1.5, size.width() * 0.065);
    const QRectF inside = QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin);
    if (inside.width() >= 1 && inside.height() >= 1) { // too small a card shows only its paper
        const QRectF panel = snappedToDevicePixels(painter, inside);
        const qreal panelRadius = std::max<qreal>(0, cardRadius - margin) + size.width() * 0.015;
        paintPanel(painter, panel, panelRadius, renderedDesign(painter, panel, designCode));
    }
    painter.restore();
}
