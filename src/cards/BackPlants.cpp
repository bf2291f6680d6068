// The flowering backs: Rose, and the climbing vine by night and by day.

#include "cards/BackCanvas.h"
#include "cards/BackDesigns.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

using namespace BackCanvas;

namespace {

// The leaf colours shared by the rose and its stem; the vines carry their own leaf colours in
// VinePalette instead.
const QColor LeafGreen(66, 146, 56), LeafEdge(28, 84, 30), LeafVein(150, 206, 120);

void drawLeaf(QPainter& painter, QPointF base, QPointF tip, qreal width, const QColor& fill,
    const QColor& edge, const QColor& vein)
{
    // The leaf is outlined and filled first, then a midrib is drawn over only the middle of it,
    // from a tenth to eight tenths of the way to the tip. For example, base (0, 0) and tip (0,
    // -40) give a vein from y -4 to y -32, so it neither starts at the stem nor runs into the
    // point.
    painter.setPen(roundPen(edge, 1.1));
    painter.setBrush(fill);
    painter.drawPath(leafPath(base, tip, width));
    painter.setPen(roundPen(vein, 0.8));
    painter.drawLine(base + (tip - base) * 0.1, base + (tip - base) * 0.8);
}

// A rose petal seen from above: narrow where it grows from the heart, broad and round at the rim.
QPainterPath petalPath(QPointF heart, qreal length, qreal width, qreal degrees)
{
    // The petal is built at the origin along the positive x axis, so both mirrored halves are
    // plain multiples of length and width. Control points at 1.08 length lie beyond the tip, which
    // rounds the rim.
    QPainterPath petal(QPointF(0, 0));
    petal.cubicTo(
        QPointF(0.35 * length, -0.75 * width), QPointF(1.08 * length, -0.62 * width), QPointF(length, 0));
    petal.cubicTo(QPointF(1.08 * length, 0.62 * width), QPointF(0.35 * length, 0.75 * width), QPointF(0, 0));
    // Translating before rotating makes the petal turn about its own base and then move to the
    // heart; in the other order it would swing round the origin, away from the heart.
    QTransform placement;
    placement.translate(heart.x(), heart.y());
    placement.rotate(degrees);
    return placement.map(petal);
}

// A ring of five petals, darker towards the heart as real petals are in each other's shade.
void drawPetalRing(QPainter& painter, QPointF heart, qreal length, qreal turn, const QColor& colour)
{
    // The gradient's radius equals the petal length, so each petal reaches the plain colour
    // exactly at its tip.
    QRadialGradient shade(heart, length);
    shade.setColorAt(0, colour.darker(170));
    shade.setColorAt(1, colour);
    painter.setPen(roundPen(QColor(110, 0, 26), 0.9));
    painter.setBrush(shade);
    // Five petals 72 degrees apart close the circle, and `turn` sets where the first one points.
    for (int petal = 0; petal < 5; ++petal)
        painter.drawPath(petalPath(heart, length, length * 0.95, turn + petal * 72));
}

// The tightly furled heart of the bloom, a spiral of petal edges.
void drawRoseHeart(QPainter& painter, QPointF heart, qreal radius)
{
    painter.setPen(roundPen(QColor(110, 0, 26), 0.9));
    painter.setBrush(QColor(196, 22, 46));
    // The disc is filled first, and the spiral is stroked over it with no brush so that it shows
    // only as lines.
    painter.drawEllipse(heart, radius, radius);
    QPainterPath spiral(heart);
    // Over 40 steps the radius grows from the heart to 0.9 of `radius` while the angle sweeps 900
    // degrees, two and a half turns. At step 20 the point is 0.45 radius out at 570 degrees.
    for (int step = 1; step <= 40; ++step) {
        const qreal turn = step / 40.0;
        spiral.lineTo(polar(heart, radius * 0.9 * turn, 120 + turn * 900));
    }
    painter.setPen(roundPen(QColor(120, 0, 28), 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spiral);
}

void drawRoseStem(QPainter& painter, QPointF bloom)
{
    QPainterPath stem(bloom);
    // The stem hangs 120 units below the bloom. It is drawn before the petals, so the bloom covers
    // its top.
    stem.cubicTo(bloom + QPointF(6, 30), bloom + QPointF(-8, 56), bloom + QPointF(2, 120));
    painter.setPen(roundPen(LeafEdge, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    painter.setPen(roundPen(QColor(88, 150, 60), 2));
    painter.drawPath(stem);
    // The two leaves leave opposite sides, 52 and 66 below the bloom, with their tips raised.
    drawLeaf(painter, bloom + QPointF(1, 52), bloom + QPointF(-24, 38), 12, LeafGreen, LeafEdge, LeafVein);
    drawLeaf(painter, bloom + QPointF(-1, 66), bloom + QPointF(24, 56), 12, LeafGreen, LeafEdge, LeafVein);
}

// `stem` colours the stem, tendrils and blossom stalks; `leaf`, `leafEdge` and `vein` go to
// drawLeaf; `blossom`, and its darker(160) outline, colour the petals. The field order matches the
// brace lists in the paint functions.
struct VinePalette {
    QColor stem, leaf, leafEdge, vein, blossom;
};

// The vine climbs the panel in a gentle wave. `phase` shifts the wave so that the two vines lean
// away from their sun or moon.
QPointF vinePoint(qreal y, qreal phase)
{
    // The wave is measured up from Height, with a wavelength of 76 units and an amplitude of 19.
    // At y = Height − 19 it is a quarter wave up: x is Width/2 + 19 with phase 0, and Width/2 − 19
    // with phase pi.
    return QPointF(Width / 2 + 19 * std::sin(2 * std::numbers::pi * (Height - y) / 76 + phase), y);
}

// A tendril that leaves the stem at `start` and coils up to the left or right.
QPainterPath curlPath(QPointF start, qreal radius, int side)
{
    // The coil turns about a centre one radius to the chosen side. The start angle points from
    // that centre back towards `start`.
    const QPointF centre = start + QPointF(side * radius, 0);
    const qreal startAngle = side > 0 ? 180 : 0;
    QPainterPath curl(start);
    // Over 30 steps the radius shrinks to a quarter while the angle sweeps 560 degrees, in the
    // direction of `side`. Step 15 is at 0.625 radius, 280 degrees round.
    for (int step = 1; step <= 30; ++step) {
        const qreal along = step / 30.0;
        curl.lineTo(polar(centre, radius * (1 - 0.75 * along), startAngle + side * along * 560));
    }
    return curl;
}

// A small five-petalled flower on a short stalk, hanging out from the stem.
void drawBlossom(QPainter& painter, QPointF onStem, int side, const VinePalette& palette)
{
    // The flower hangs 9 units out to the side and 4 down from the stem.
    const QPointF flower = onStem + QPointF(side * 9, 4);
    painter.setPen(roundPen(palette.stem, 1.1));
    painter.drawLine(onStem, flower);
    painter.setPen(roundPen(palette.blossom.darker(160), 0.6));
    painter.setBrush(palette.blossom);
    for (int petal = 0; petal < 5; ++petal)
        painter.drawEllipse(polar(flower, 2.6, -90 + petal * 72), 2.4, 2.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 64));
    painter.drawEllipse(flower, 1.6, 1.6);
}

void drawVine(QPainter& painter, const QRectF& area, const VinePalette& palette, qreal phase)
{
    // The stem runs from 4 below the area to about 6 above it, in 2-unit segments, so neither
    // stroke end shows.
    QPainterPath stem(vinePoint(area.bottom() + 4, phase));
    for (qreal y = area.bottom(); y > area.top() - 6; y -= 2)
        stem.lineTo(vinePoint(y, phase));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(palette.stem, 3.2));
    painter.drawPath(stem);
    const qreal spacing = 19;
    int node = 0;
    // Nodes are counted from Height − 8 rather than from the area's bottom, so each leaf and
    // blossom keeps its design position for any panel aspect.
    for (qreal y = Height - 8; y > area.top() - spacing; y -= spacing, ++node) {
        // Leaves alternate sides; between them the stem puts out a tendril or a flower.
        const int side = node % 2 ? -1 : 1;
        const QPointF leafBase = vinePoint(y, phase);
        // Tips at −25 and −155 degrees mirror each other about the vertical.
        drawLeaf(painter, leafBase, polar(leafBase, 18, side > 0 ? -25 : -155), 10, palette.leaf,
            palette.leafEdge, palette.vein);
        const QPointF between = vinePoint(y - spacing / 2, phase);
        // Nodes 1, 4, 7 and so on get a blossom, the rest a tendril, always on the side away from
        // that node's leaf. Node 1, for example, has its leaf on the left and its blossom on the
        // right.
        if (node % 3 == 1) {
            drawBlossom(painter, between, -side, palette);
        } else {
            painter.setPen(roundPen(palette.stem, 1.1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(curlPath(between, 4.5, -side));
        }
    }
}

} // namespace

void BackDesigns::paintRose(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, QColor(252, 244, 230));
    // The scene is painted back to front: paper, a pink glow fading to transparent within 60 units
    // of the bloom, the stem, two leaves behind the flower, three petal rings from largest to
    // smallest, and the heart.
    const QPointF bloom(Width / 2, 52);
    QRadialGradient glow(bloom, 60);
    glow.setColorAt(0, QColor(255, 214, 214));
    glow.setColorAt(1, QColor(252, 244, 230, 0));
    painter.fillRect(area, glow);
    drawRoseStem(painter, bloom);
    drawLeaf(painter, bloom, polar(bloom, 40, 200), 14, LeafGreen, LeafEdge, LeafVein);
    drawLeaf(painter, bloom, polar(bloom, 40, -20), 14, LeafGreen, LeafEdge, LeafVein);
    // The outer and inner rings are turned 36 degrees, half a petal's spacing, so their petals
    // show between those of the middle ring.
    drawPetalRing(painter, bloom, 31, -90 + 36, QColor(204, 26, 48));
    drawPetalRing(painter, bloom, 23, -90, QColor(222, 40, 60));
    drawPetalRing(painter, bloom, 15, -90 + 36, QColor(236, 60, 76));
    drawRoseHeart(painter, bloom, 7.5);
}

void BackDesigns::paintNightVine(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, verticalGradient(area, QColor(10, 16, 54), QColor(30, 44, 104)));
    const QColor starlight(255, 244, 186);
    painter.setPen(Qt::NoPen);
    painter.setBrush(starlight);
    const std::array<QPointF, 9> stars { QPointF(8, 16), QPointF(54, 6), QPointF(92, 42), QPointF(8, 58),
        QPointF(92, 88), QPointF(10, 100), QPointF(90, 126), QPointF(26, 36), QPointF(8, 134) };
    for (const QPointF& star : stars)
        painter.drawPath(starPath(star, 3, 1.2, 5));
    // Taking a smaller disc, set up and to the right, out of the moon disc leaves the crescent. It
    // is filled in starlight, since the pen is still off.
    QPainterPath moon;
    moon.addEllipse(QPointF(76, 19), 12, 12);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(82, 14), 10.5, 10.5);
    painter.drawPath(moon.subtracted(shadow));
    drawVine(painter, area,
        { QColor(96, 160, 104), QColor(74, 160, 96), QColor(22, 66, 40), QColor(170, 224, 170),
            QColor(246, 246, 255) },
        0);
}

void BackDesigns::paintDayVine(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, verticalGradient(area, QColor(72, 164, 238), QColor(188, 230, 255)));
    const QPointF sun(22, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 190, 40));
    // The sun's rays come from a star path, with a smaller disc laid over its middle. It sits on
    // the left, where the night's moon sits on the right.
    painter.drawPath(starPath(sun, 17, 10, 12));
    painter.setBrush(QColor(255, 222, 60));
    painter.drawEllipse(sun, 10.5, 10.5);
    drawVine(painter, area,
        { QColor(54, 118, 30), QColor(86, 178, 52), QColor(36, 96, 26), QColor(186, 232, 130),
            QColor(246, 96, 156) },
        std::numbers::pi);
}
