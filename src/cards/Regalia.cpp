/*
 * Paints headgear and held objects as flat shapes in the figure's unit box, each filled with a
 * fixed colour and outlined with the painter's current pen. Within each function the parts are
 * painted back to front, so later shapes cover the roots of earlier ones. Every function changes
 * the painter's brush and leaves it changed.
 */
#include "cards/Regalia.h"

#include "cards/FacePalette.h"

#include <QPainter>

namespace {

const QColor Velvet { 0xa0, 0x15, 0x2a };
const QColor Sapphire { 0x1f, 0x4f, 0xc0 };
const QColor Pearl { 0xfb, 0xf8, 0xf0 };
const QColor CapRed { 0xc4, 0x1e, 0x2c };
const QColor Steel { 0xcf, 0xd4, 0xdc };
const QColor Wood { 0x8a, 0x5a, 0x2b };
const QColor Leaf { 0x3a, 0x8a, 0x3a };

void fill(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    // Closing the subpath makes the outline draw the last edge back to the first corner.
    path.closeSubpath();
    return path;
}

void paintDot(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

// A hand showing from a lace cuff, which hints at the arm under the robe.
void paintHand(QPainter& painter, QPointF centre)
{
    // The cuff is drawn first and sits a little lower, so the hand covers its upper edge.
    painter.setBrush(FacePalette::Lace);
    painter.drawEllipse(centre + QPointF(0, 0.055), 0.07, 0.03);
    painter.setBrush(FacePalette::Skin);
    painter.drawEllipse(centre, 0.055, 0.045);
}

// Five points rising from a jewelled band, over a velvet cap.
QPainterPath crownPoints()
{
    // The base corners at y 0.43 lie inside the band that paintCrown draws over them, which hides
    // where the points meet.
    return polygon({ { -0.15, 0.43 }, { -0.17, 0.2 }, { -0.125, 0.31 }, { -0.085, 0.22 }, { -0.04, 0.31 },
        { 0, 0.15 }, { 0.04, 0.31 }, { 0.085, 0.22 }, { 0.125, 0.31 }, { 0.17, 0.2 }, { 0.15, 0.43 } });
}

QPainterPath tiara()
{
    QPainterPath path;
    path.moveTo(-0.145, 0.47);
    // The base curves upwards between the two ends, and the outline then climbs through the side
    // peaks to the top at y 0.28.
    path.quadTo(0, 0.4, 0.145, 0.47);
    path.lineTo(0.11, 0.41);
    path.lineTo(0.075, 0.35);
    path.lineTo(0.045, 0.39);
    path.lineTo(0, 0.28);
    path.lineTo(-0.045, 0.39);
    path.lineTo(-0.075, 0.35);
    path.lineTo(-0.11, 0.41);
    path.closeSubpath();
    return path;
}

QPainterPath feather()
{
    QPainterPath path;
    path.moveTo(0.08, 0.4);
    // The first curve is the upper edge out to the tip at (0.31, 0.14), and the second returns
    // along the lower edge to the root, which the cap covers.
    path.cubicTo(0.18, 0.37, 0.27, 0.3, 0.31, 0.14);
    path.cubicTo(0.34, 0.26, 0.27, 0.39, 0.1, 0.45);
    path.closeSubpath();
    return path;
}

QPainterPath halberdBlade()
{
    QPainterPath path;
    // The path starts at the spike's tip above the shaft, runs down the inner edge to 0.58, then
    // curves out to the cutting edge at x -0.48 and back.
    path.moveTo(-0.38, 0.3);
    path.lineTo(-0.36, 0.46);
    path.lineTo(-0.36, 0.58);
    path.lineTo(-0.39, 0.58);
    path.quadTo(-0.43, 0.62, -0.48, 0.61);
    path.quadTo(-0.45, 0.53, -0.48, 0.45);
    path.quadTo(-0.43, 0.44, -0.4, 0.46);
    path.closeSubpath();
    return path;
}

} // namespace

void Regalia::paintCrown(QPainter& painter)
{
    painter.setBrush(Velvet);
    // The velvet cap goes behind everything else on the crown.
    painter.drawEllipse(QPointF(0, 0.33), 0.14, 0.1);
    fill(painter, crownPoints(), FacePalette::Gold);
    // These five points are the tips of crownPoints, so each pearl sits on a point.
    for (QPointF tip : { QPointF(-0.17, 0.2), QPointF(-0.085, 0.22), QPointF(0, 0.15), QPointF(0.085, 0.22),
             QPointF(0.17, 0.2) })
        paintDot(painter, tip, 0.02, Pearl);
    painter.setBrush(FacePalette::Gold);
    // The band spans y 0.37 to 0.44 and hides the bases of the points; its jewels are centred on
    // its middle line at 0.405.
    painter.drawRect(QRectF(-0.155, 0.37, 0.31, 0.07));
    paintDot(painter, QPointF(0, 0.405), 0.022, FacePalette::Red);
    paintDot(painter, QPointF(-0.09, 0.405), 0.016, Sapphire);
    paintDot(painter, QPointF(0.09, 0.405), 0.016, Sapphire);
}

void Regalia::paintTiara(QPainter& painter)
{
    fill(painter, tiara(), FacePalette::Gold);
    paintDot(painter, QPointF(0, 0.38), 0.022, Sapphire);
    paintDot(painter, QPointF(-0.075, 0.35), 0.014, Pearl);
    paintDot(painter, QPointF(0.075, 0.35), 0.014, Pearl);
}

void Regalia::paintFeatheredCap(QPainter& painter)
{
    fill(painter, feather(), Pearl);
    painter.setBrush(CapRed);
    painter.drawEllipse(QPointF(-0.01, 0.37), 0.15, 0.085);
    painter.drawEllipse(QPointF(0.01, 0.425), 0.2, 0.05);
    paintDot(painter, QPointF(0.1, 0.41), 0.02, FacePalette::Gold);
}

void Regalia::paintSceptre(QPainter& painter)
{
    painter.setBrush(FacePalette::Gold);
    // The shaft is centred on x 0.36, where the orb, the cross and the hand also sit; the orb's
    // top at 0.525 meets the foot of the cross.
    painter.drawRect(QRectF(0.345, 0.6, 0.03, 0.7));
    paintDot(painter, QPointF(0.36, 0.57), 0.045, FacePalette::Gold);
    painter.drawRect(QRectF(0.35, 0.46, 0.02, 0.07));
    painter.drawRect(QRectF(0.33, 0.48, 0.06, 0.02));
    paintHand(painter, QPointF(0.36, 1.07));
}

void Regalia::paintRose(QPainter& painter)
{
    // The stem is drawn with the pen alone, from the hand up to just inside the bloom, which
    // covers its upper end.
    painter.drawLine(QPointF(-0.37, 1.07), QPointF(-0.37, 0.78));
    fill(painter, polygon({ { -0.37, 0.92 }, { -0.45, 0.86 }, { -0.41, 0.94 } }), Leaf);
    paintDot(painter, QPointF(-0.37, 0.76), 0.06, FacePalette::Red);
    painter.setBrush(Qt::NoBrush);
    // With no brush this draws only a ring, which marks the heart of the bloom.
    painter.drawEllipse(QPointF(-0.37, 0.76), 0.028, 0.024);
    paintHand(painter, QPointF(-0.37, 1.07));
}

void Regalia::paintHalberd(QPainter& painter)
{
    painter.setBrush(Wood);
    // The shaft is centred on x -0.38, the blade's spike and the hand share that line, and the
    // blade is painted over the shaft's top.
    painter.drawRect(QRectF(-0.395, 0.44, 0.03, 0.86));
    fill(painter, halberdBlade(), Steel);
    paintHand(painter, QPointF(-0.38, 1.07));
}
