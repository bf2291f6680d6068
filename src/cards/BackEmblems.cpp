// The emblem backs: Handfull of Cards and The 'O'.

#include "cards/BackCanvas.h"
#include "cards/BackDesigns.h"
#include "cards/SuitShapes.h"

#include <QPainter>
#include <QRadialGradient>
#include <array>

using namespace BackCanvas;

namespace {

// The fan turns round this point near the foot of the box, so the cards spread out above it.
const QPointF FanPivot(Width / 2, 124);
const QColor Skin(244, 198, 160), SkinEdge(168, 104, 72);

// One card of the fan, drawn upright in its own coordinates with the fan's pivot at the origin.
void drawFannedCard(QPainter& painter, qreal degrees, int suit)
{
    painter.save();
    painter.translate(FanPivot);
    painter.rotate(degrees);
    // The card lies 36 to 84 units above the pivot, so each rotation swings it along an arc round
    // a point below its bottom edge.
    const QRectF card(-16, -84, 32, 48);
    painter.setPen(roundPen(QColor(90, 90, 90), 0.9));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 3, 3);
    painter.setPen(Qt::NoPen);
    // The large pip is 16 units square at the card's centre, and the corner pip is 6 square, set 3
    // units in from the top left.
    painter.setBrush(CardArt::isRedSuit(suit) ? QColor(214, 22, 36) : QColor(24, 24, 28));
    painter.drawPath(CardArt::suitPath(suit, QRectF(card.center() - QPointF(8, 8), QSizeF(16, 16))));
    painter.drawPath(CardArt::suitPath(suit, QRectF(card.topLeft() + QPointF(3, 3), QSizeF(6, 6))));
    painter.restore();
}

// The hand holding the fan: the palm under the cards' corners and the thumb pressed across the
// front of them, coming out of a sleeve.
void drawHoldingHand(QPainter& painter)
{
    painter.setPen(roundPen(SkinEdge, 1.2));
    painter.setBrush(Skin);
    painter.drawRoundedRect(QRectF(35, 92, 32, 44), 13, 13);
    painter.save();
    painter.translate(40, 100);
    painter.rotate(28);
    // The thumb is drawn in a frame turned 28 degrees about (40, 100), and the lighter rounded
    // rect near its top is the nail.
    painter.drawRoundedRect(QRectF(-5.5, -22, 11, 28), 5.5, 5.5);
    painter.setBrush(QColor(252, 226, 206));
    painter.drawRoundedRect(QRectF(-3.2, -20.5, 6.4, 7), 3, 3);
    painter.restore();
    painter.setBrush(QColor(40, 70, 150));
    painter.drawRect(QRectF(31, 126, 40, 20));
}

QPainterPath ringPath(QPointF centre, QSizeF outer, QSizeF inner)
{
    QPainterPath ring;
    // Both ellipses share one path, and its default odd-even fill leaves the inner one as a hole.
    ring.addEllipse(centre, outer.width(), outer.height());
    ring.addEllipse(centre, inner.width(), inner.height());
    return ring;
}

} // namespace

void BackDesigns::paintHandOfCards(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    QRadialGradient felt(QPointF(Width / 2, 60), 90);
    felt.setColorAt(0, QColor(40, 146, 78));
    felt.setColorAt(1, QColor(10, 78, 40));
    painter.fillRect(area, felt);
    const std::array<int, 5> suits { CardArt::Spades, CardArt::Hearts, CardArt::Clubs, CardArt::Diamonds,
        CardArt::Hearts };
    for (std::size_t card = 0; card < suits.size(); ++card)
        drawFannedCard(painter, -22 + card * 11.0, suits[card]);
    // Drawn after the fan, so the palm, thumb and sleeve lie over the cards.
    drawHoldingHand(painter);
}

void BackDesigns::paintBigO(QPainter& painter, const QRectF& panel)
{
    const QRectF area = enterDesignUnits(painter, panel);
    const QPointF centre(Width / 2, Height / 2);
    QRadialGradient night(centre, 90);
    night.setColorAt(0, QColor(44, 44, 56));
    night.setColorAt(1, QColor(6, 6, 10));
    painter.fillRect(area, night);
    painter.setPen(QPen(QColor(255, 200, 80, 28), 1.2));
    painter.setBrush(Qt::NoBrush);
    // The six faint rings grow by 7 units in each radius, from 43 x 57 out to 78 x 92.
    for (int ring = 1; ring <= 6; ++ring)
        painter.drawEllipse(centre, 36 + ring * 7.0, 50 + ring * 7.0);
    const QPainterPath letter = ringPath(centre, QSizeF(36, 50), QSizeF(18, 31));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    // The shadow is the same ring, shifted 2 right and 3 down in translucent black, and is painted
    // before the letter so the letter covers most of it.
    painter.drawPath(letter.translated(2, 3));
    QLinearGradient gold(QPointF(20, 20), QPointF(80, 120));
    gold.setColorAt(0, QColor(255, 236, 120));
    gold.setColorAt(0.5, QColor(252, 196, 40));
    gold.setColorAt(1, QColor(226, 128, 14));
    painter.setPen(roundPen(QColor(120, 64, 0), 1.4));
    painter.setBrush(gold);
    painter.drawPath(letter);
    // A gleam along the upper left of the ring, where the light falls.
    painter.setPen(roundPen(QColor(255, 255, 235, 170), 2.4));
    painter.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock, so this
    // arc runs from 100 to 170 degrees.
    painter.drawArc(QRectF(centre - QPointF(31, 45), QSizeF(62, 90)), 100 * 16, 70 * 16);
}
