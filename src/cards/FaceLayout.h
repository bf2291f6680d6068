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
    qreal widestRank; // the widest a rank may be drawn in the corner index: "10" spills a little
    QPointF indexTopLeft; // of the upper-left corner index
    qreal indexGap; // between the rank and the suit symbol under it
    QSizeF indexSuit;
    QSizeF pip;
    QRectF pipCentres; // the rectangle spanned by the centres of the outermost pips
    QSizeF acePip;
    QRectF courtPanel;

    // How far in from the card's edge its face holds nothing but the outline and the paper. The
    // corner index is the print nearest to the sides; at the top and bottom the index and the
    // court panel start lower, though an antialiased stroke may reach a pixel above them.
    qreal plainEdge() const;
};
