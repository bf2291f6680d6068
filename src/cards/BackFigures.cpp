// The picture backs of made things: Robot and Castle.

#include "cards/BackCanvas.h"
#include "cards/BackDesigns.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>

using namespace BackCanvas;

namespace {

// The outline colour shared by the metal parts, the arms and the face.
const QColor RobotEdge(44, 50, 62);

QLinearGradient metal(const QRectF& part)
{
    // The sheen runs diagonally across each part's own rect, from light at its top left to darker
    // at its bottom right.
    QLinearGradient sheen(part.topLeft(), part.bottomRight());
    sheen.setColorAt(0, QColor(240, 244, 248));
    sheen.setColorAt(1, QColor(150, 162, 178));
    return sheen;
}

void drawMetalPart(QPainter& painter, const QRectF& part, qreal radius)
{
    painter.setPen(roundPen(RobotEdge, 1.6));
    painter.setBrush(metal(part));
    painter.drawRoundedRect(part, radius, radius);
}

// Rays of light fanning out from behind the robot.
void drawSunburst(QPainter& painter, const QRectF& area, QPointF centre)
{
    QRadialGradient warmth(centre, 90);
    warmth.setColorAt(0, QColor(255, 178, 76));
    warmth.setColorAt(1, QColor(220, 92, 14));
    painter.fillRect(area, warmth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 190, 46));
    // Sixteen wedges 22.5 degrees apart, each 11 degrees wide; at 120 units they reach past every
    // corner of the box from the centre (50, 62).
    for (int ray = 0; ray < 16; ++ray) {
        const std::array<QPointF, 3> wedge { centre, polar(centre, 120, ray * 22.5),
            polar(centre, 120, ray * 22.5 + 11) };
        painter.drawPolygon(wedge.data(), int(wedge.size()));
    }
}

// An arm from the shoulder to the hand, drawn as a thick outlined stroke.
void drawArm(QPainter& painter, QPointF shoulder, QPointF elbow, QPointF hand)
{
    QPainterPath arm(shoulder);
    arm.quadTo(elbow, hand);
    painter.setBrush(Qt::NoBrush);
    // Stroked twice, with a wide dark pen and then a narrower light one on top, which leaves a
    // dark outline (8.6 - 5.4) / 2 = 1.6 units wide on each side.
    painter.setPen(roundPen(RobotEdge, 8.6));
    painter.drawPath(arm);
    painter.setPen(roundPen(QColor(200, 208, 218), 5.4));
    painter.drawPath(arm);
    painter.setPen(roundPen(RobotEdge, 1.6));
    painter.setBrush(QColor(236, 84, 60));
    painter.drawEllipse(hand, 4.4, 4.4);
}

void drawRobotHead(QPainter& painter)
{
    painter.setPen(roundPen(RobotEdge, 1.6));
    // The antenna and the ears come before the head, so the head covers the stalk's lower end and
    // the inner edges of the ears.
    painter.drawLine(QPointF(50, 30), QPointF(50, 20));
    painter.setBrush(QColor(236, 52, 52));
    painter.drawEllipse(QPointF(50, 18), 3.6, 3.6);
    drawMetalPart(painter, QRectF(25, 35, 5, 12), 1.5);
    drawMetalPart(painter, QRectF(70, 35, 5, 12), 1.5);
    drawMetalPart(painter, QRectF(29, 28, 42, 28), 6);
    // Each eye is a white disc with an iris and a pupil, the iris and pupil set 0.5 lower than the
    // white.
    for (const qreal x : { 41.0, 59.0 }) {
        painter.setPen(roundPen(RobotEdge, 1.4));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x, 39), 6, 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 170, 220));
        painter.drawEllipse(QPointF(x, 39.5), 3.6, 3.6);
        painter.setBrush(RobotEdge);
        painter.drawEllipse(QPointF(x, 39.5), 1.6, 1.6);
    }
    QPainterPath smile(QPointF(41, 48));
    // The control point lies below both ends, which bends the mouth downward into a smile.
    smile.quadTo(50, 54.5, 59, 48);
    painter.setPen(roundPen(RobotEdge, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

void drawRobotBody(QPainter& painter)
{
    drawMetalPart(painter, QRectF(44, 55, 12, 6), 1);
    drawMetalPart(painter, QRectF(34, 98, 11, 16), 2);
    drawMetalPart(painter, QRectF(55, 98, 11, 16), 2);
    painter.setPen(roundPen(RobotEdge, 1.6));
    painter.setBrush(QColor(70, 80, 96));
    painter.drawRoundedRect(QRectF(29, 112, 18, 8), 3, 3);
    painter.drawRoundedRect(QRectF(53, 112, 18, 8), 3, 3);
    drawArm(painter, QPointF(30, 68), QPointF(18, 76), QPointF(18, 94));
    drawArm(painter, QPointF(70, 68), QPointF(84, 64), QPointF(86, 46));
    // The torso comes after the neck, legs and arms, so it covers the bottom of the neck, the tops
    // of the legs and the arms' shoulder ends at (30, 68) and (70, 68).
    drawMetalPart(painter, QRectF(27, 60, 46, 41), 5);
    painter.setBrush(QColor(52, 64, 88));
    painter.drawRoundedRect(QRectF(37, 68, 26, 20), 3, 3);
    const std::array<QColor, 3> lamps { QColor(255, 70, 70), QColor(255, 214, 40), QColor(80, 220, 110) };
    painter.setPen(Qt::NoPen);
    for (std::size_t lamp = 0; lamp < lamps.size(); ++lamp) {
        painter.setBrush(lamps[lamp]);
        // Three lamps 7 units apart, at x = 43, 50 and 57.
        painter.drawEllipse(QPointF(43 + lamp * 7.0, 74), 2.4, 2.4);
    }
    painter.setPen(roundPen(QColor(120, 220, 255), 1.2));
    painter.drawLine(QPointF(41, 82), QPointF(59, 82));
}

// The walls run down to 6 below this line, and the hill's crest is placed around it.
constexpr qreal HillTop = 104;

// Merlons along the top edge of a wall or tower, the gaps between them the crenels.
QPainterPath battlements(qreal left, qreal right, qreal top, int merlons)
{
    // n merlons and the n - 1 crenels between them share the span equally; battlements(12, 34, 45,
    // 3) gives width 22 / 5 = 4.4, with merlons starting at 12, 20.8 and 29.6, the last ending at
    // 34.
    const qreal width = (right - left) / (2 * merlons - 1);
    QPainterPath crown;
    for (int merlon = 0; merlon < merlons; ++merlon)
        crown.addRect(left + 2 * merlon * width, top - 5, width, 5.2);
    return crown;
}

// A wall block with a slightly wider parapet and its battlements.
QPainterPath fortifiedBlock(qreal left, qreal right, qreal top, int merlons)
{
    QPainterPath block;
    // The wall starts 3 below the top; the parapet is 2 wider on each side and spans from 1 above
    // the top to 4 below it, overlapping the wall by 1 so the union has no gap.
    block.addRect(left, top + 3, right - left, HillTop + 6 - top - 3);
    block.addRect(left - 2, top - 1, right - left + 4, 5);
    // Uniting the parts gives one outline, so the stroke goes only round the outside and not along
    // the seams between parts.
    return block.united(battlements(left - 2, right + 2, top - 1, merlons));
}

QPainterPath castleOutline()
{
    // A keep from x = 34 to 66 with its top at 62, between two towers from 14 to 32 and from 68 to
    // 86 that rise higher, to 46.
    return fortifiedBlock(34, 66, 62, 4)
        .united(fortifiedBlock(14, 32, 46, 3))
        .united(fortifiedBlock(68, 86, 46, 3));
}

// Courses of stone, drawn inside the castle's outline.
void drawMasonry(QPainter& painter, const QPainterPath& castle)
{
    painter.save();
    painter.setClipPath(castle, Qt::IntersectClip);
    painter.setPen(QPen(QColor(120, 110, 118, 110), 0.6));
    // Fourteen courses 5 units apart, from y = 40, the tops of the towers' merlons, down to 105.
    for (int course = 0; course < 14; ++course) {
        const qreal y = 40 + course * 5;
        painter.drawLine(QPointF(0, y), QPointF(Width, y));
        // Joints fall every 8 units, shifted by 4 on every other course, so the stones are
        // staggered.
        for (qreal x = course % 2 * 4; x < Width; x += 8)
            painter.drawLine(QPointF(x, y), QPointF(x, y + 5));
    }
    painter.restore();
}

QPainterPath archPath(const QRectF& opening)
{
    QPainterPath arch(opening.bottomLeft());
    arch.lineTo(opening.left(), opening.top() + opening.width() / 2);
    // The top is a half circle as wide as the opening; the sides rise to its centre height, and
    // the negative sweep carries the arc from the left over the top to the right.
    arch.arcTo(QRectF(opening.topLeft(), QSizeF(opening.width(), opening.width())), 180, -180);
    arch.lineTo(opening.bottomRight());
    arch.closeSubpath();
    return arch;
}

void drawOpenings(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(52, 36, 44));
    painter.drawPath(archPath(QRectF(42, 86, 16, 24)));
    painter.setBrush(QColor(255, 206, 90)); // lamplight in the windows at dusk
    for (const QRectF& window : { QRectF(21, 58, 4, 10), QRectF(75, 58, 4, 10), QRectF(21, 78, 4, 10),
             QRectF(75, 78, 4, 10), QRectF(41, 70, 4, 8), QRectF(55, 70, 4, 8) })
        painter.drawPath(archPath(window));
}

void drawPennant(QPainter& painter, QPointF poleTop, qreal poleLength)
{
    painter.setPen(roundPen(QColor(60, 44, 40), 1));
    painter.drawLine(poleTop, poleTop + QPointF(0, poleLength));
    // A triangle 12 units long and 7 high, its point at half height.
    const std::array<QPointF, 3> flag { poleTop, poleTop + QPointF(12, 3.5), poleTop + QPointF(0, 7) };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 40, 48));
    painter.drawPolygon(flag.data(), int(flag.size()));
}

void drawHill(QPainter& painter, const QRectF& area)
{
    QPainterPath hill(QPointF(area.left(), HillTop + 8));
    // At its middle the quadratic reaches 0.25 · 112 + 0.5 · 94 + 0.25 · 112 = 103, one unit above
    // HillTop, so the hill hides the walls' lower ends.
    hill.quadTo(QPointF(Width / 2, HillTop - 10), QPointF(area.right(), HillTop + 8));
    hill.lineTo(area.bottomRight());
    hill.lineTo(area.bottomLeft());
    hill.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        verticalGradient(QRectF(0, HillTop, 1, Height - HillTop), QColor(84, 150, 66), QColor(30, 84, 38)));
    painter.drawPath(hill);
}

} // namespace

void BackDesigns::paintRobot(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    drawSunburst(painter, area, QPointF(Width / 2, 62));
    drawRobotBody(painter);
    drawRobotHead(painter);
}

void BackDesigns::paintCastle(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    painter.fillRect(area, verticalGradient(area, QColor(58, 36, 118), QColor(226, 136, 160)));
    drawPennant(painter, QPointF(23, 24), 18);
    drawPennant(painter, QPointF(77, 24), 18);
    const QPainterPath castle = castleOutline();
    painter.setPen(roundPen(QColor(64, 54, 66), 1.4));
    painter.setBrush(verticalGradient(QRectF(0, 40, 1, 70), QColor(222, 216, 208), QColor(164, 156, 154)));
    painter.drawPath(castle);
    drawMasonry(painter, castle);
    drawOpenings(painter);
    // The hill is painted last so it covers the bottom of the walls, which run down to HillTop +
    // 6.
    drawHill(painter, area);
}
