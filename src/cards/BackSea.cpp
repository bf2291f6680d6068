// The sea creature backs: Four Fish, Three Fish and Shell.

#include "cards/BackCanvas.h"
#include "cards/BackDesigns.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>

using namespace BackCanvas;

namespace {

// `edge` is the pen for every outline and the gill, `fin` fills the fins, and `body` is the base
// of the body's vertical gradient.
struct FishColours {
    QColor body, fin, edge;
};

// A fish one unit long, centred on the origin and facing right: the body without its tail.
QPainterPath fishBodyPath()
{
    // The body runs from the nose at (0.5, 0) to a narrow root at x −0.3, only 0.08 high, where
    // the tail joins.
    QPainterPath body(QPointF(0.5, 0));
    body.cubicTo(QPointF(0.44, -0.28), QPointF(0.02, -0.32), QPointF(-0.3, -0.04));
    body.lineTo(-0.3, 0.04);
    body.cubicTo(QPointF(0.02, 0.32), QPointF(0.44, 0.28), QPointF(0.5, 0));
    return body;
}

// The fins, in the same frame as the body: the forked tail and the fins on back and belly.
QPainterPath fishFinPath()
{
    // The tail is a closed shape whose concave back edge forks it. The back and belly fins are
    // open subpaths: filled as if closed but outlined only along their drawn edges. Drawn before
    // the body, they have their roots hidden by it.
    QPainterPath fins(QPointF(-0.22, 0));
    fins.lineTo(-0.5, -0.25);
    fins.quadTo(-0.36, 0, -0.5, 0.25);
    fins.closeSubpath();
    fins.moveTo(0.14, -0.2);
    fins.quadTo(0.02, -0.42, -0.18, -0.36);
    fins.lineTo(-0.12, -0.12);
    fins.moveTo(0.06, 0.2);
    fins.quadTo(-0.02, 0.36, -0.14, 0.34);
    fins.lineTo(-0.1, 0.12);
    return fins;
}

void drawFish(QPainter& painter, QPointF centre, qreal length, bool facingRight, const FishColours& colours)
{
    painter.save();
    painter.translate(centre);
    // A negative x scale mirrors the same paths so the fish faces left.
    painter.scale(facingRight ? length : -length, length);
    // Pen widths are divided by the scale so they stay in design units; a 54-unit fish gets a 1.2
    // × 1/54 ≈ 0.022 pen.
    const qreal unit = 1 / length; // one design unit in the fish's own coordinates
    painter.setPen(roundPen(colours.edge, 1.2 * unit));
    painter.setBrush(colours.fin);
    painter.drawPath(fishFinPath());
    // The gradient runs in fish units from −0.3 to 0.3, a darker back over a lighter belly.
    QLinearGradient shade(0, -0.3, 0, 0.3);
    shade.setColorAt(0, colours.body.darker(120));
    shade.setColorAt(1, colours.body.lighter(125));
    painter.setBrush(shade);
    painter.drawPath(fishBodyPath());
    QPainterPath gill(QPointF(0.22, -0.17));
    gill.quadTo(0.3, 0, 0.22, 0.17);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(gill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0.34, -0.05), 0.065, 0.065);
    painter.setBrush(QColor(20, 20, 30));
    // The pupil sits 0.015 forward of the eye's centre, so it looks ahead, mirrored along with a
    // left-facing fish.
    painter.drawEllipse(QPointF(0.355, -0.05), 0.035, 0.035);
    painter.restore();
}

void drawBubbles(QPainter& painter, QPointF from, int count)
{
    painter.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    painter.setBrush(QColor(255, 255, 255, 60));
    // Each bubble rises 5.5 above the previous one, shifts alternately 0 and 2.5 to the right, and
    // grows by 0.5. Three bubbles have radii 1.3, 1.8 and 2.3 at heights 0, −5.5 and −11.
    for (int bubble = 0; bubble < count; ++bubble)
        painter.drawEllipse(
            from + QPointF(bubble % 2 * 2.5, -bubble * 5.5), 1.3 + bubble * 0.5, 1.3 + bubble * 0.5);
}

// The fan of the shell as one wedge per rib, alternately light and dark, each with a rounded rim.
void drawShellFan(QPainter& painter, QPointF hinge, qreal radius)
{
    constexpr int Ribs = 11;
    constexpr qreal Spread = 128;
    QRadialGradient light(hinge, radius), dark(hinge, radius);
    light.setColorAt(0, QColor(255, 244, 226));
    light.setColorAt(1, QColor(255, 214, 178));
    dark.setColorAt(0, QColor(250, 214, 180));
    dark.setColorAt(1, QColor(236, 140, 100));
    painter.setPen(roundPen(QColor(150, 62, 46), 1));
    for (int rib = 0; rib < Ribs; ++rib) {
        // The 128 degrees are centred on −90 and split into eleven wedges of about 11.6 degrees:
        // rib 0 spans −154 to about −142.4. Odd ribs take the dark gradient.
        const qreal from = -90 - Spread / 2 + rib * Spread / Ribs, to = from + Spread / Ribs;
        QPainterPath wedge(hinge);
        wedge.lineTo(polar(hinge, radius, from));
        // The rim's control point lies at 1.1 radius, so each wedge bulges out between its
        // corners.
        wedge.quadTo(polar(hinge, radius * 1.1, (from + to) / 2), polar(hinge, radius, to));
        wedge.closeSubpath();
        painter.setBrush(rib % 2 ? dark : light);
        painter.drawPath(wedge);
    }
}

// The growth lines: faint arcs across the fan, the rings the shell grew by.
void drawGrowthLines(QPainter& painter, QPointF hinge, qreal radius)
{
    painter.setPen(QPen(QColor(160, 70, 50, 90), 0.8));
    painter.setBrush(Qt::NoBrush);
    for (const qreal ring : { 0.35, 0.55, 0.75 }) {
        const qreal r = radius * ring;
        // QPainter arcs are given in sixteenths of a degree, so each arc spans 30 to 150 degrees,
        // 120 degrees centred straight up from the hinge.
        painter.drawArc(QRectF(hinge - QPointF(r, r), QSizeF(2 * r, 2 * r)), 30 * 16, 120 * 16);
    }
}

// The two flat ribbed wings either side of the hinge, tucked under the fan.
void drawShellEars(QPainter& painter, QPointF hinge)
{
    for (const int side : { -1, 1 }) {
        // Each ear is a four-cornered wing from 5 below the hinge out to the side and up to 8
        // above it. paintShell draws the ears before the fan, which overlaps them.
        const std::array<QPointF, 4> ear { hinge + QPointF(0, 5), hinge + QPointF(side * 15, 5),
            hinge + QPointF(side * 16, -8), hinge };
        painter.setPen(roundPen(QColor(150, 62, 46), 1));
        painter.setBrush(QColor(246, 190, 150));
        painter.drawPolygon(ear.data(), int(ear.size()));
        painter.setPen(roundPen(QColor(190, 104, 80), 0.7));
        for (const qreal reach : { 7.0, 11.0 })
            painter.drawLine(hinge + QPointF(0, 2), hinge + QPointF(side * reach, -3));
    }
}

} // namespace

void BackDesigns::paintFourFish(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, verticalGradient(area, QColor(70, 206, 210), QColor(18, 122, 160)));
    const FishColours orange { QColor(255, 136, 26), QColor(255, 96, 20), QColor(140, 52, 8) };
    for (int fish = 0; fish < 4; ++fish) {
        const bool right = fish % 2 == 0;
        // The fish alternate facing right at x 42 and left at x 58, 32 units apart from y 22.
        // Their bubbles start 33 units ahead of the centre, on the side they face.
        const QPointF centre(right ? 42 : 58, 22 + fish * 32);
        drawFish(painter, centre, 54, right, orange);
        drawBubbles(painter, centre + QPointF(right ? 33 : -33, -6), 2);
    }
}

void BackDesigns::paintThreeFish(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, verticalGradient(area, QColor(16, 104, 110), QColor(4, 46, 64)));
    const FishColours yellow { QColor(255, 214, 40), QColor(250, 150, 30), QColor(110, 70, 0) };
    for (int fish = 0; fish < 3; ++fish) {
        // All three fish face right, 44 units apart, with the middle one moved 12 units further
        // right.
        const QPointF centre(fish == 1 ? 54 : 42, 26 + fish * 44);
        drawFish(painter, centre, 68, true, yellow);
        drawBubbles(painter, centre + QPointF(36, -6), 3);
    }
}

void BackDesigns::paintShell(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    const QPointF hinge(Width / 2, 96);
    // The glow's centre is 24 above the hinge, and its radius is three quarters of the design
    // height.
    QRadialGradient depth(hinge - QPointF(0, 24), Height * 0.75);
    depth.setColorAt(0, QColor(214, 66, 132));
    depth.setColorAt(1, QColor(112, 14, 66));
    painter.fillRect(area, depth);
    drawShellEars(painter, hinge);
    drawShellFan(painter, hinge, 52);
    drawGrowthLines(painter, hinge, 52);
}
