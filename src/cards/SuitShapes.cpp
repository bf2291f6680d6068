#include "cards/SuitShapes.h"

QPainterPath CardArt::suitPath(int /*suit*/, const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

bool CardArt::isRedSuit(int suit) { return suit == Diamonds || suit == Hearts; }
