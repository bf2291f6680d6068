#include "cards/CardArt.h"

#include <QPainter>

void CardArt::paintFace(QPainter& painter, QSizeF size, int card)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), 3, 3);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, QString::number(card));
}
