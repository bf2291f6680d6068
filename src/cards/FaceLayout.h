#pragma once

#include <QRectF>

// Where the parts of a card face go, worked out from the card's size. Small cards get relatively
// larger corner indices and smaller pips, so that they stay readable on a crowded table.
struct FaceLayout {
    explicit FaceLayout(QSizeF cardSize);

    QSizeF card;
    qreal cornerRadius;
    qreal borderWidth;
    qreal rankHeight; // cap height of the rank in the corner index
    qreal indexWidth; // width of the column the corner index stands in
    QPointF indexTopLeft; // of the upper-left corner index
    qreal indexGap; // between the rank and the suit symbol under it
    QSizeF indexSuit;
    QSizeF pip;
    QRectF pipCentres; // the rectangle spanned by the centres of the outermost pips
    QSizeF acePip;
    QRectF courtPanel;
};
