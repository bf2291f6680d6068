#include "cards/SuitShapes.h"

#include <QTransform>

// Each symbol is drawn in a square (0, 0)-(1, 1), y pointing down, and then mapped onto the box.
namespace {

// Boolean path operations flatten curves with a fixed tolerance in path units, so the parts of the
// united symbols are joined at this magnification to keep their outlines smooth at any card size.
constexpr qreal UnionScale = 2000;

QPainterPath unitedSmoothly(const QPainterPath& first, const QPainterPath& second)
{
    const QTransform up = QTransform::fromScale(UnionScale, UnionScale);
    const QTransform down = QTransform::fromScale(1 / UnionScale, 1 / UnionScale);
    return down.map(up.map(first).united(up.map(second)));
}

// A flared stem from the symbol's middle down to a base as wide as `halfBase` each side of the centre.
QPainterPath stem(qreal top, qreal halfBase)
{
    QPainterPath path;
    path.moveTo(0.47, top);
    path.lineTo(0.53, top);
    path.cubicTo(0.54, 0.8, 0.56, 0.93, 0.5 + halfBase, 1.0);
    path.lineTo(0.5 - halfBase, 1.0);
    path.cubicTo(0.44, 0.93, 0.46, 0.8, 0.47, top);
    path.closeSubpath();
    return path;
}

QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.4, 0.82, 0.0, 0.6, 0.0, 0.29);
    path.cubicTo(0.0, 0.11, 0.12, 0.0, 0.26, 0.0);
    path.cubicTo(0.4, 0.0, 0.48, 0.1, 0.5, 0.2);
    path.cubicTo(0.52, 0.1, 0.6, 0.0, 0.74, 0.0);
    path.cubicTo(0.88, 0.0, 1.0, 0.11, 1.0, 0.29);
    path.cubicTo(1.0, 0.6, 0.6, 0.82, 0.5, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath diamond()
{
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.7, 0.27, 1.0, 0.5);
    path.quadTo(0.7, 0.73, 0.5, 1.0);
    path.quadTo(0.3, 0.73, 0.0, 0.5);
    path.quadTo(0.3, 0.27, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

// An upside-down heart with its lobes squeezed into the upper three quarters, on a stem.
QPainterPath spade()
{
    QPainterPath body;
    body.moveTo(0.5, 0.0);
    body.cubicTo(0.58, 0.14, 1.0, 0.32, 1.0, 0.56);
    body.cubicTo(1.0, 0.7, 0.9, 0.78, 0.76, 0.78);
    body.cubicTo(0.62, 0.78, 0.54, 0.7, 0.5, 0.62);
    body.cubicTo(0.46, 0.7, 0.38, 0.78, 0.24, 0.78);
    body.cubicTo(0.1, 0.78, 0.0, 0.7, 0.0, 0.56);
    body.cubicTo(0.0, 0.32, 0.42, 0.14, 0.5, 0.0);
    body.closeSubpath();
    return unitedSmoothly(body, stem(0.6, 0.2));
}

QPainterPath club()
{
    constexpr qreal radius = 0.24;
    QPainterPath lobes;
    lobes.setFillRule(Qt::WindingFill);
    lobes.addEllipse(QPointF(0.5, radius), radius, radius);
    lobes.addEllipse(QPointF(radius, 0.58), radius, radius);
    lobes.addEllipse(QPointF(1.0 - radius, 0.58), radius, radius);
    lobes.addEllipse(QPointF(0.5, 0.5), 0.15, 0.15);
    return unitedSmoothly(lobes, stem(0.5, 0.2));
}

QPainterPath unitSuit(int suit)
{
    switch (suit) {
    case CardArt::Clubs:
        return club();
    case CardArt::Diamonds:
        return diamond();
    case CardArt::Hearts:
        return heart();
    default:
        return spade();
    }
}

} // namespace

QPainterPath CardArt::suitPath(int suit, const QRectF& box)
{
    static const QPainterPath unitShapes[]
        = { unitSuit(Clubs), unitSuit(Diamonds), unitSuit(Hearts), unitSuit(Spades) };
    const QTransform toBox = QTransform::fromTranslate(box.x(), box.y()).scale(box.width(), box.height());
    return toBox.map(unitShapes[suit & 3]);
}

bool CardArt::isRedSuit(int suit)
{
    return suit == Diamonds || suit == Hearts;
}
