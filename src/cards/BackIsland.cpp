// The Island back, the one seen most: a palm island in a blue sea under a sunny sky.

#include "cards/BackCanvas.h"
#include "cards/BackDesigns.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace BackCanvas;

namespace {

// The sky is filled above this line and the sea below it.
constexpr qreal Horizon = 84;
// Where the trunk ends and every frond starts.
const QPointF Crown(58, 42);

struct Curve {
    QPointF start, control, end;

    // A quadratic Bézier point; at t = 0.5 it is a quarter of each end plus half the control
    // point.
    QPointF at(qreal t) const { return start * (1 - t) * (1 - t) + control * 2 * t * (1 - t) + end * t * t; }
    // The derivative of at(), not normalised.
    QPointF direction(qreal t) const { return (control - start) * 2 * (1 - t) + (end - control) * 2 * t; }
    QPointF normal(qreal t) const
    {
        const QPointF along = direction(t);
        // A unit normal a quarter turn from the tangent; the 1e-6 floor keeps a zero-length
        // tangent from dividing by zero.
        return QPointF(-along.y(), along.x()) / std::max(1e-6, std::hypot(along.x(), along.y()));
    }
};

// A band along `spine` whose half width at step i of `steps` is `halfWidth(i)`; trunks and fronds.
QPainterPath bandAlong(const Curve& spine, int steps, const std::function<qreal(int)>& halfWidth)
{
    std::vector<QPointF> left, right;
    for (int step = 0; step <= steps; ++step) {
        // steps + 1 samples from t = 0 to 1, so steps must be above zero.
        const qreal t = qreal(step) / steps;
        left.push_back(spine.at(t) + spine.normal(t) * halfWidth(step));
        right.push_back(spine.at(t) - spine.normal(t) * halfWidth(step));
    }
    QPainterPath band(left.front());
    for (const QPointF& point : left)
        band.lineTo(point);
    // The outline runs out along the left edge and back along the right, so a half width of 0 at
    // an end closes the band to a point there.
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        band.lineTo(*point);
    band.closeSubpath();
    return band;
}

void drawSky(QPainter& painter, const QRectF& area)
{
    const QRectF sky(area.topLeft(), QPointF(area.right(), Horizon));
    // The glow is filled over the same sky rect, so it brightens only the sky, fading to clear 24
    // units from the sun.
    painter.fillRect(sky, verticalGradient(sky, QColor(58, 150, 232), QColor(200, 234, 252)));
    const QPointF sun(80, 24);
    QRadialGradient glow(sun, 24);
    glow.setColorAt(0, QColor(255, 250, 200, 220));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    painter.fillRect(sky, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 222, 80));
    painter.drawEllipse(sun, 9, 9);
}

void drawCloud(QPainter& painter, QPointF centre, qreal scale)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    // All offsets and radii are multiplied by scale, so 0.7 draws the same cloud smaller about its
    // centre.
    const std::array<QPointF, 4> puffs { QPointF(-7, 1), QPointF(-1, -3), QPointF(6, -1), QPointF(10, 2) };
    const std::array<qreal, 4> radii { 4.5, 6, 5, 3.5 };
    for (std::size_t puff = 0; puff < puffs.size(); ++puff)
        painter.drawEllipse(centre + puffs[puff] * scale, radii[puff] * scale, radii[puff] * scale);
    painter.drawRoundedRect(
        QRectF(centre + QPointF(-11, 0) * scale, QSizeF(24, 5.5) * scale), 2.5 * scale, 2.5 * scale);
}

void drawGulls(QPainter& painter)
{
    painter.setPen(roundPen(QColor(50, 60, 80), 1.1));
    painter.setBrush(Qt::NoBrush);
    for (const QPointF& gull : { QPointF(12, 50), QPointF(22, 44) }) {
        // Each gull is two arcs bowing upward that meet at its point, with the wing tips 1 unit
        // above it.
        QPainterPath wings(gull + QPointF(-4, -1));
        wings.quadTo(gull + QPointF(-2, -3), gull);
        wings.quadTo(gull + QPointF(2, -3), gull + QPointF(4, -1));
        painter.drawPath(wings);
    }
}

void drawSea(QPainter& painter, const QRectF& area)
{
    const QRectF sea(QPointF(area.left(), Horizon), area.bottomRight());
    painter.fillRect(sea, verticalGradient(sea, QColor(36, 132, 204), QColor(8, 54, 136)));
    painter.setPen(roundPen(QColor(255, 255, 255, 150), 0.9));
    painter.setBrush(Qt::NoBrush);
    const std::array<QPointF, 7> crests { QPointF(12, 104), QPointF(62, 101), QPointF(44, 110),
        QPointF(30, 118), QPointF(62, 124), QPointF(14, 132), QPointF(84, 134) };
    for (const QPointF& crest : crests) {
        // Each crest is a small arch 10 units wide, drawn in a translucent white pen.
        QPainterPath wave(crest + QPointF(-5, 0));
        wave.quadTo(crest + QPointF(-2.5, -2), crest);
        wave.quadTo(crest + QPointF(2.5, -2), crest + QPointF(5, 0));
        painter.drawPath(wave);
    }
}

// The sun's reflection: bright dashes on the water below the island, shorter further out.
void drawGlitter(QPainter& painter)
{
    painter.setPen(roundPen(QColor(255, 246, 200, 200), 1.1));
    for (int dash = 0; dash < 5; ++dash) {
        // Dash n sits 3.2n below Horizon + 16 with half length 7 - 1.2n (7, 5.8, 4.6, 3.4, 2.2),
        // and alternate dashes shift 1.5 left or right of x = 80, below the sun.
        const qreal y = Horizon + 16 + dash * 3.2, half = 7 - dash * 1.2;
        const qreal x = 80 + (dash % 2 ? 1.5 : -1.5);
        painter.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    }
}

// A sailing boat far off on the horizon.
void drawSailboat(QPainter& painter, QPointF keel)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 60, 40));
    // keel is the bottom centre: the hull is 10 wide at the top and 7 at the bottom, and the two
    // sails rise on either side of a 1-unit gap.
    const std::array<QPointF, 4> hull { keel + QPointF(-5, -2), keel + QPointF(5, -2),
        keel + QPointF(3.5, 0.5), keel + QPointF(-3.5, 0.5) };
    painter.drawPolygon(hull.data(), int(hull.size()));
    painter.setBrush(Qt::white);
    const std::array<QPointF, 3> sail { keel + QPointF(-0.5, -12), keel + QPointF(-0.5, -2.5),
        keel + QPointF(-6, -2.5) };
    painter.drawPolygon(sail.data(), int(sail.size()));
    const std::array<QPointF, 3> jib { keel + QPointF(0.5, -10.5), keel + QPointF(0.5, -2.5),
        keel + QPointF(4.5, -2.5) };
    painter.drawPolygon(jib.data(), int(jib.size()));
}

void drawSandbank(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(190, 236, 250, 170));
    // A pale translucent ellipse under the sand's edge, in the water round the bank.
    painter.drawEllipse(QPointF(47, 92), 36, 5);
    QPainterPath sand(QPointF(16, 92));
    // A cubic hump from (16, 92) to (78, 92) that rises to y = 80 at its middle and is closed
    // along its flat base.
    sand.cubicTo(QPointF(26, 76), QPointF(66, 76), QPointF(78, 92));
    sand.closeSubpath();
    painter.setPen(roundPen(QColor(176, 136, 64), 0.9));
    painter.setBrush(verticalGradient(QRectF(0, 80, 1, 12), QColor(250, 226, 150), QColor(222, 184, 102)));
    painter.drawPath(sand);
}

void drawTrunk(QPainter& painter)
{
    // The trunk leans from (42, 88) on the sand up to the crown, bowing left through the control
    // point (38, 62).
    const Curve spine { QPointF(42, 88), QPointF(38, 62), Crown };
    painter.setPen(roundPen(QColor(86, 52, 22), 0.9));
    painter.setBrush(QColor(154, 100, 52));
    // The half width narrows by 0.1 a step, from 3.2 at the base to 2.0 at the crown.
    painter.drawPath(bandAlong(spine, 12, [](int step) { return 3.2 - step * 0.1; }));
    // The rings left by fallen fronds, just inside the trunk's outline.
    painter.setPen(roundPen(QColor(96, 58, 26), 0.7));
    for (int ring = 1; ring < 12; ++ring) {
        // Each ring's half width, 3.0 - 0.1 · ring, is 0.2 less than the trunk's 3.2 - 0.1 · ring
        // at the same step.
        const qreal t = ring / 12.0, half = 3.0 - ring * 0.1;
        painter.drawLine(spine.at(t) - spine.normal(t) * half, spine.at(t) + spine.normal(t) * half);
    }
}

// One drooping palm frond from the crown towards `tip`, its edge cut into the feathery leaflets.
void drawFrond(QPainter& painter, QPointF tip, qreal lift)
{
    // The control point sits `lift` above the midpoint of crown and tip, so a larger lift arches
    // the frond higher before it droops.
    const Curve spine { Crown, (Crown + tip) / 2 - QPointF(0, lift), tip };
    constexpr int Steps = 14;
    const auto halfWidth = [](int step) {
        const qreal profile = std::sin(std::numbers::pi * step / Steps);
        // The sine makes the width 0 at the crown and the tip and greatest midway; odd steps at
        // 4.2 and even ones at 2.6 give the zigzag edge.
        return profile * (step % 2 ? 4.2 : 2.6);
    };
    painter.setPen(roundPen(QColor(18, 90, 36), 0.8));
    painter.setBrush(QColor(44, 156, 62));
    painter.drawPath(bandAlong(spine, Steps, halfWidth));
    painter.setPen(roundPen(QColor(140, 206, 92), 0.7));
    painter.setBrush(Qt::NoBrush);
    QPainterPath rib(spine.start);
    // The midrib follows the same quadratic as the band's spine.
    rib.quadTo(spine.control, spine.end);
    painter.drawPath(rib);
}

void drawPalmCrown(QPainter& painter)
{
    // Every frond starts at Crown, so each one drawn covers the bases of those before it, and the
    // coconuts, painted last, lie over them all.
    drawFrond(painter, QPointF(28, 56), 16);
    drawFrond(painter, QPointF(90, 60), 16);
    drawFrond(painter, QPointF(34, 32), 8);
    drawFrond(painter, QPointF(84, 32), 8);
    drawFrond(painter, QPointF(60, 17), 3);
    drawFrond(painter, QPointF(74, 66), 8);
    drawFrond(painter, QPointF(42, 66), 8);
    painter.setPen(roundPen(QColor(60, 36, 14), 0.7));
    painter.setBrush(QColor(112, 70, 30));
    for (const QPointF& nut : { QPointF(-2.6, 3), QPointF(2.4, 3.2), QPointF(0, 5.4) })
        painter.drawEllipse(Crown + nut, 2.4, 2.4);
}

} // namespace

void BackDesigns::paintIsland(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    // Painted from back to front: the sky, clouds and gulls, then the sea with its glitter and the
    // boat on the horizon, then the island, with the trunk before the crown so the fronds cover
    // its top.
    drawSky(painter, area);
    drawCloud(painter, QPointF(24, 26), 1);
    drawCloud(painter, QPointF(84, 64), 0.7);
    drawGulls(painter);
    drawSea(painter, area);
    drawGlitter(painter);
    drawSailboat(painter, QPointF(13, 84));
    drawSandbank(painter);
    drawTrunk(painter);
    drawPalmCrown(painter);
}
