/*
 * Paints a card back as a blue rounded rectangle with a black outline, with the design code
 * written in white at its centre.
 */
#include "cards/CardArt.h"

#include <QPainter>

void CardArt::paintBack(QPainter& painter, QSizeF size, int designCode)
{
    painter.setPen(Qt::black);
    painter.setBrush(QColor(30, 60, 160));
    // The half-pixel inset keeps the one-pixel outline, which is centred on the rectangle's edge,
    // inside the card's area.
    painter.drawRoundedRect(QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, QString::number(designCode));
}
