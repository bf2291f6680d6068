// The three cloth-like backs: Cross Hatch, Weave and Tweed. They are all-over patterns, laid out
// from the centre of the panel so that they look balanced at any aspect.

#include "cards/BackCanvas.h"
#include "cards/BackDesigns.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

using namespace BackCanvas;

namespace {

const QPointF Centre(Width / 2, Height / 2);

// The first position at or below `from` that lies a whole number of steps from `anchor`.
qreal alignedStart(qreal from, qreal anchor, qreal step)
{
    return anchor - std::ceil((anchor - from) / step) * step;
}

// Parallel 45 degree lines over `area`, `spacing` apart horizontally, one passing through `anchor`.
QList<QLineF> diagonalLines(const QRectF& area, QPointF anchor, qreal spacing, bool rising)
{
    const qreal drop = area.height();
    // Where the line through the anchor meets the area's top edge.
    const qreal topCrossing
        = rising ? anchor.x() + (anchor.y() - area.top()) : anchor.x() - (anchor.y() - area.top());
    const qreal first = alignedStart(rising ? area.left() : area.left() - drop, topCrossing, spacing);
    const qreal last = rising ? area.right() + drop : area.right();
    QList<QLineF> lines;
    for (qreal x = first; x <= last; x += spacing)
        lines.append(QLineF(x, area.top(), x + (rising ? -drop : drop), area.bottom()));
    return lines;
}

// Fine lines at 45 degrees both ways, a whole number of device pixels apart and through pixel
// centres, so that every line meets the pixel grid alike: no moire even on the smallest cards.
void drawPixelAlignedHatch(QPainter& painter, const QRectF& panel)
{
    const QRectF device = painter.deviceTransform().mapRect(panel).adjusted(-1, -1, 1, 1);
    painter.save();
    painter.resetTransform(); // from here on, coordinates are device pixels
    const qreal spacing = std::max<qreal>(5, std::round(device.width() / 16));
    const QPointF pixelCentre(std::floor(device.center().x()) + 0.5, std::floor(device.center().y()) + 0.5);
    painter.setPen(QPen(QColor(255, 196, 204, 170), std::max<qreal>(1, std::round(spacing / 7))));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(diagonalLines(device, pixelCentre, spacing, true));
    painter.drawLines(diagonalLines(device, pixelCentre, spacing, false));
    painter.restore();
}

// One crossing of the weave: the horizontal and vertical strip segments that meet in the cell
// round `centre`. The strip on top is shaded darker towards its ends, where it dips under.
void drawWeaveCrossing(QPainter& painter, QPointF centre, qreal cell, qreal strip, bool horizontalOnTop)
{
    const QColor horizontalColour(196, 128, 52), verticalColour(236, 198, 112);
    const QRectF horizontal(centre.x() - cell / 2, centre.y() - strip / 2, cell, strip);
    const QRectF vertical(centre.x() - strip / 2, centre.y() - cell / 2, strip, cell);
    const QRectF& under = horizontalOnTop ? vertical : horizontal;
    const QRectF& over = horizontalOnTop ? horizontal : vertical;
    const QColor& overColour = horizontalOnTop ? horizontalColour : verticalColour;
    painter.fillRect(under, (horizontalOnTop ? verticalColour : horizontalColour).darker(150));
    QLinearGradient dip(horizontalOnTop ? QPointF(over.left(), 0) : QPointF(0, over.top()),
        horizontalOnTop ? QPointF(over.right(), 0) : QPointF(0, over.bottom()));
    dip.setColorAt(0, overColour.darker(165));
    dip.setColorAt(0.5, overColour.lighter(110));
    dip.setColorAt(1, overColour.darker(165));
    painter.fillRect(over, dip);
    painter.setPen(QPen(overColour.darker(190), 0.7));
    if (horizontalOnTop) {
        painter.drawLine(over.topLeft(), over.topRight());
        painter.drawLine(over.bottomLeft(), over.bottomRight());
    } else {
        painter.drawLine(over.topLeft(), over.bottomLeft());
        painter.drawLine(over.topRight(), over.bottomRight());
    }
}

// Herringbone: short diagonal ribs in columns that lean alternately left and right, the twill of
// a woollen cloth. Neighbouring columns are staggered by half a rib so that their ribs do not
// join up into zigzags. `shift` moves the ribs along their columns, to lay light ribs between dark.
QList<QLineF> herringboneRibs(const QRectF& area, qreal shift)
{
    const qreal column = 7, spacing = 3;
    QList<QLineF> ribs;
    for (qreal x = alignedStart(area.left(), Centre.x(), column); x < area.right(); x += column) {
        const bool rising = std::lround(x / column) % 2;
        const qreal anchor = Centre.y() + shift + (rising ? spacing / 2 : 0);
        for (qreal y = alignedStart(area.top() - column, anchor, spacing); y < area.bottom(); y += spacing)
            ribs.append(QLineF(x, rising ? y + column : y, x + column, rising ? y : y + column));
    }
    return ribs;
}

void drawHerringbone(QPainter& painter, const QRectF& area)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(62, 56, 36, 130), 0.9));
    painter.drawLines(herringboneRibs(area, 0));
    painter.setPen(QPen(QColor(178, 166, 124, 100), 1.1));
    painter.drawLines(herringboneRibs(area, 1.5));
}

// Random numbers from a generator with a fixed seed, so that every drawing of the back is
// identical.
class FixedRandom {
public:
    qreal between(qreal low, qreal high)
    {
        return low
            + (high - low) * qreal(generator() - generator.min()) / qreal(generator.max() - generator.min());
    }
    std::size_t below(std::size_t count) { return generator() % count; }

private:
    std::minstd_rand generator { 1958 };
};

// Short fibres scattered over the design box with room to spare, so the pattern does not change
// with the panel's aspect: many in shades of the cloth, a few in bright colours. Fibres of one
// colour are drawn in one call, which is much quicker than line by line.
template <std::size_t Colours>
void drawFibres(QPainter& painter, FixedRandom& random, int count, qreal length,
    const std::array<QColor, Colours>& colours)
{
    std::array<QList<QLineF>, Colours> fibres;
    for (int fibre = 0; fibre < count; ++fibre) {
        const QPointF at(random.between(-10, Width + 10), random.between(-10, Height + 10));
        const qreal angle = random.between(-30, 30) + (random.below(2) ? 0 : 90);
        fibres[random.below(Colours)].append(QLineF(at, polar(at, length * random.between(0.5, 1), angle)));
    }
    painter.setBrush(Qt::NoBrush);
    for (std::size_t colour = 0; colour < Colours; ++colour) {
        painter.setPen(QPen(colours[colour], 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(fibres[colour]);
    }
}

} // namespace

void BackDesigns::paintCrossHatch(QPainter& painter, const QRectF& panel)
{
    painter.fillRect(panel, QColor(172, 24, 44));
    drawPixelAlignedHatch(painter, panel);
    const QRectF area = enterDesignUnits(painter, panel);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 232, 236), 1.8));
    painter.drawRect(area.adjusted(4.5, 4.5, -4.5, -4.5));
    painter.setPen(QPen(QColor(255, 232, 236), 0.8));
    painter.drawRect(area.adjusted(7.5, 7.5, -7.5, -7.5));
}

void BackDesigns::paintWeave(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, QColor(78, 46, 20));
    const qreal cell = Width / 6, strip = cell * 0.8;
    const qreal left = alignedStart(area.left(), 0, cell), top = alignedStart(area.top(), Centre.y(), cell);
    for (qreal y = top; y < area.bottom(); y += cell) {
        for (qreal x = left; x < area.right(); x += cell) {
            // Counted from fixed lines, so the over-under order does not depend on the panel's aspect.
            const long parity = std::lround(x / cell) + std::lround((y - Centre.y()) / cell);
            drawWeaveCrossing(
                painter, QPointF(x + cell / 2, y + cell / 2), cell, strip, std::abs(parity) % 2 == 0);
        }
    }
}

void BackDesigns::paintTweed(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, QColor(112, 104, 74));
    FixedRandom random;
    const std::array<QColor, 4> wool { QColor(84, 78, 52), QColor(140, 130, 96), QColor(98, 106, 66),
        QColor(150, 116, 84) };
    drawFibres(painter, random, 1600, 2.4, wool);
    drawHerringbone(painter, area);
    const std::array<QColor, 4> flecks { QColor(236, 220, 170), QColor(200, 84, 40), QColor(230, 184, 60),
        QColor(84, 130, 190) };
    drawFibres(painter, random, 420, 1.8, flecks);
}
